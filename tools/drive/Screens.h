#pragma once

#include <map>
#include <string>

#include "engine/scene/Layer.h"

namespace torvixer {

/// The scene factory of every screen, by class name.
const std::map<std::string, ScenePtr (*)(), std::less<>>& allScreens();

/// The class name of the screen on top; empty before the first frame.
std::string runningScreen();

}  // namespace torvixer
