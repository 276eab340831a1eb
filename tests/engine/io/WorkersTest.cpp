#include "engine/io/Workers.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

namespace torvixer {
namespace {

TEST(WorkersThreads, WaitsForJobsThatJobsStarted) {
    std::atomic<int> done = 0;
    for (int i = 0; i < 20; ++i) {
        Workers::start([&] { Workers::start([&] { ++done; }); });
    }
    Workers::waitUntilIdle();
    EXPECT_EQ(done, 20);
}

TEST(WorkersThreads, QuittingCancelsWaitsAndStartsNothingMore) {
    bool gaveUp = false;
    Workers::start([&] {
        while (!Workers::areQuitting()) std::this_thread::yield();
        gaveUp = true;
    });
    EXPECT_FALSE(Workers::areIdle());

    Workers::quit();

    EXPECT_TRUE(gaveUp);
    EXPECT_FALSE(Workers::start([] {}));
}

}  // namespace
}  // namespace torvixer
