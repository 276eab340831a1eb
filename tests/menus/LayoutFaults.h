#pragma once

#include <string>
#include <vector>

namespace torvixer {

/// What a player would find wrong with the running screen, a line each: a text that is missing or cut off, a
/// text or button beyond the window, and two texts or two buttons on top of each other. Elements whose names
/// begin with one of `roaming` may leave the window and pass under others. With a `margin`, for a window
/// that cuts the design area at its sides, every other button and text keeps that many window points from the
/// window's edges, and a picture that the window's left or right edge cuts must be a band that runs from edge
/// to edge.
std::vector<std::string> layoutFaults(const std::vector<std::string>& roaming = {}, float margin = 0);

}  // namespace torvixer
