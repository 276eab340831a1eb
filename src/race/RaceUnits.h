#pragma once

#include "core/state/LevelUtil.h"

namespace torvixer {

/// The race counts time in steps; results and the HUD show hundredths of a second.
constexpr int hundredthsOf(int steps) {
    return static_cast<int>(static_cast<float>(steps) / LevelUtil::CODE_FRAMERATE * 100);
}

/// What the HUD shows for a speed in level points per step.
constexpr float speedometerReading(float speed) {
    return speed * 6;
}

}  // namespace torvixer
