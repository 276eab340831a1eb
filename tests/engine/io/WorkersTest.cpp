/*
 * Pins down what Workers promises about background jobs: when waiting ends, when forEach returns
 * or throws, and what quitting stops. Workers is shared by the whole process, so the test that
 * quits it has to reopen it at the end.
 */
#include "engine/io/Workers.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <mutex>
#include <set>
#include <stdexcept>
#include <thread>
#include <vector>

namespace torvixer {
namespace {

TEST(WorkersThreads, WaitsForJobsThatJobsStarted) {
    std::atomic<int> done = 0;
    for (int i = 0; i < 20; ++i) {
        // The outer job ends as soon as it has started the inner one, so the wait must also count
        // jobs added while it is under way. Otherwise it could return with fewer than 20 done.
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
            // Stretches the calls, so that a forEach that returned too early would be caught with
            // some still unfinished.
            std::this_thread::sleep_for(std::chrono::microseconds(100));
            ++calls[number];
        });
        EXPECT_EQ(calls, std::vector<int>(count, 1)) << count;
    }
}

TEST(WorkersThreads, AFailingCallStopsTheRestAndIsThrownOnceAllHaveReturned) {
    std::atomic<int> running = 0;
    std::atomic<int> begun = 0;
    const auto failAtTen = [&](std::size_t number) {
        ++running;
        ++begun;
        std::this_thread::sleep_for(std::chrono::microseconds(200));
        // Lowered before the throw, so the failing call is not counted as running. Any other value
        // than 0 below means that forEach threw while calls still used these locals.
        --running;
        if (number == 10) throw std::runtime_error("no memory");
    };
    EXPECT_THROW(Workers::forEach(10000, failAtTen), std::runtime_error);
    EXPECT_EQ(running, 0);
    // Calls already under way may finish, but the numbers not yet handed out are skipped.
    EXPECT_LT(begun, 10000);
}

TEST(WorkersThreads, QuittingCancelsWaitsAndStartsNothingMore) {
    bool gaveUp = false;
    Workers::start([&] {
        while (!Workers::areQuitting()) std::this_thread::yield();
        gaveUp = true;
    });
    // Certain to hold, because the job cannot end before quit is called.
    EXPECT_FALSE(Workers::areIdle());

    Workers::quit();

    // A plain bool is enough, since quit returns only after the job has ended.
    EXPECT_TRUE(gaveUp);
    EXPECT_FALSE(Workers::start([] {}));
    std::mutex mutex;
    std::set<std::thread::id> threads;
    // After quitting, forEach still makes its calls, but on the calling thread, so the set ends up
    // with that one id.
    Workers::forEach(20, [&](std::size_t) {
        const std::scoped_lock lock(mutex);
        threads.insert(std::this_thread::get_id());
    });
    EXPECT_EQ(threads, std::set{std::this_thread::get_id()});
    Workers::reopen();
}

}  // namespace
}  // namespace torvixer
