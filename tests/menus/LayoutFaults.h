#pragma once

#include <string>
#include <vector>

namespace torvixer {

/// What a player would find wrong with the running screen, a line each: a text that is missing or cut off, a
/// text or button beyond the window, and two texts or two buttons on top of each other. Elements whose names
/// begin with one of `roaming` may leave the window and pass under others.
std::vector<std::string> layoutFaults(const std::vector<std::string>& roaming = {});

}  // namespace torvixer
