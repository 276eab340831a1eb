/*
 * Drives the pacer with a simulated clock, so no real time passes.
 */
#include "desktop/shell/FramePacer.h"

#include <gtest/gtest.h>

#include <cmath>

namespace torvixer {
namespace {

TEST(FramePacer, RunsSixtyFramesASecondOnAnyDisplay) {
    for (const double hertz : {60.0, 75.0, 144.0}) {
        FramePacer pacer;
        int frames = 0;
        for (double now = 100; now < 110; ++frames) {
            const double afterWork = now + 0.006;
            // Work ends at the display's next refresh: at 75 Hz, 6 ms become 13.3.
            now = std::ceil(afterWork * hertz) / hertz;
            now += pacer.wait(now, 1 / 60.0);
        }
        EXPECT_NEAR(frames, 600, 2) << hertz << " Hz";
    }
}

TEST(FramePacer, DoesNotRushAfterAStall) {
    FramePacer pacer;
    pacer.wait(100, 0.01);
    pacer.wait(105, 0.01);
    // The schedule restarts at 105, leaving 10 - 2 = 8 ms.
    EXPECT_NEAR(pacer.wait(105.002, 0.01), 0.008, 1e-6);
}

}  // namespace
}  // namespace torvixer
