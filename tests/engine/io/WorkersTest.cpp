#include "engine/io/Workers.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <mutex>
#include <set>
#include <thread>
#include <vector>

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

TEST(WorkersThreads, ForEachReturnsOnceEveryNumberHasBeenCalledOnce) {
    for (const std::size_t count : {0, 1, 200}) {
        // Unguarded, so that a call that ends after the return is a race.
        std::vector<int> calls(count);
        Workers::forEach(count, [&](std::size_t number) {
            std::this_thread::sleep_for(std::chrono::microseconds(100));
            ++calls[number];
        });
        EXPECT_EQ(calls, std::vector<int>(count, 1)) << count;
    }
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
    std::mutex mutex;
    std::set<std::thread::id> threads;
    Workers::forEach(20, [&](std::size_t) {
        const std::scoped_lock lock(mutex);
        threads.insert(std::this_thread::get_id());
    });
    EXPECT_EQ(threads, std::set{std::this_thread::get_id()});
    Workers::reopen();
}

}  // namespace
}  // namespace torvixer
