#pragma once

#include "content/kit/Canvas.h"

namespace torvixer::content {

class Job;

struct KartPose {
    int type = 1;     ///< The class, 1 to 3.
    int variant = 1;  ///< The livery, 1 to 12.
    /// Degrees, as a kart's rotation in the game: 0 faces right, -90 the viewer.
    float heading = -130;
    /// Degrees above the ground from which it is seen: 0 from the side, 90 from above.
    float elevation = 26;
};

/// A smooth, sunlit and outlined picture of a kart on its shadow, `width` pixels wide and three
/// quarters as high. Up to an elevation of 35 degrees the kart fits whatever its heading.
Canvas drawKartPortrait(Job& job, const KartPose& pose, int width);

}  // namespace torvixer::content
