#pragma once

#include "content/kit/Source.h"
#include "content/sound/Signal.h"

namespace torvixer::content {

/// Makes a sound effect from an engine, from layers, or from both. docs/sound.md lists the keys.
Signal makeEffect(const Source& effect);

}  // namespace torvixer::content
