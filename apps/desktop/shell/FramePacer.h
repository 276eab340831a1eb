#pragma once

#include <algorithm>

namespace torvixer {

/// Holds frames to the director's interval, whatever the display's rate. Frames are due at fixed times, so
/// one that a slow swap made late is made up for by the next.
class FramePacer {
public:
    /// The seconds to wait, from `now`, before the next frame.
    double wait(double now, double interval) {
        // After a real stall the game carries on from where it was; it does not rush to catch up.
        constexpr double kFramesToMakeUp = 3;
        due_ += interval;
        if (now - due_ > kFramesToMakeUp * interval) due_ = now;
        return std::max(due_ - now, 0.0);
    }

private:
    double due_ = 0;
};

}  // namespace torvixer
