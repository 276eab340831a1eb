#pragma once

#include "engine/scene/Node.h"

namespace torvixer {

/// The world of a race: the parent of everything that scrolls with the track. It has no picture of its own,
/// and its children are drawn in the order they were added.
class DravoFastLayer final : public Node {};

}  // namespace torvixer
