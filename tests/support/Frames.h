#pragma once

#include "engine/scene/Clock.h"
#include "engine/scene/Director.h"

namespace torvixer {

/// Runs frames on the simulated clock, each one frame interval after the last.
inline void runFrames(int count = 1) {
    Clock::simulate();
    for (int i = 0; i < count; ++i) {
        Clock::advance(Director::shared().frameInterval());
        Director::shared().frame();
    }
}

}  // namespace torvixer
