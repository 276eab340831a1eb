#pragma once

#include <functional>
#include <set>
#include <string>

#include "support/Journey.h"

namespace torvixer {

/// Nothing in the game opens these screens, so they need no way out.
const std::set<std::string>& screensWithoutWayOut();

/// Whether the player can leave the screen on top. A back or close button must work; without one, any button
/// may lead on, the screen ends by itself, or it shows a button that leads on once it is ready. `hasLeft` is
/// asked after every frame.
bool findsWayOut(Journey& journey, const std::function<bool()>& hasLeft);

}  // namespace torvixer
