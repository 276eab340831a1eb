#pragma once

namespace torvixer {

/// Asks SDL for the kind of graphics context that the renderer needs. Call it before making a window.
void setContextAttributes();

}  // namespace torvixer
