#pragma once

#include <string>

#include "content/menus/Element.h"

namespace torvixer::content {

/// The "frames" value of an element: one keyframe for each frame up to its last pose, eased from pose to
/// pose. `scale` is that of the element at rest.
std::string keyframesOf(const Element& element, Size scale);

}  // namespace torvixer::content
