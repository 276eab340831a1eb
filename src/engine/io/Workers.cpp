/*
 * Runs each job on a thread of its own and keeps the thread's handle in one shared Crew. A handle
 * waits in `running`, is moved to `finished` by its own thread when the job ends, and is joined
 * when a later start or wait clears that list. Quitting raises the flag before it waits, so no new
 * job slips in behind the wait. forEach borrows helpers through the same start, but works on the
 * calling thread too and so needs none of them.
 */
#include "engine/io/Workers.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <exception>
#include <list>
#include <mutex>
#include <system_error>
#include <thread>

namespace torvixer::Workers {
namespace {

std::atomic<bool> quitting = false;
thread_local std::function<bool()> quitCheck;

class Crew {
public:
    ~Crew() { quit(); }

    bool start(std::function<void()> job) {
        // Held until the handle is stored in `place`. A job that ends at once blocks in retire
        // until then, so it cannot move a list node that is still being assigned.
        const std::scoped_lock lock(mutex);
        if (quitting) return false;
        finished.clear();
        const auto place = running.emplace(running.end());
        try {
            *place = std::jthread([this, place, job = std::move(job)]() mutable {
                job();
                job = nullptr;  // What the job holds is released before it counts as done.
                retire(place);
            });
        } catch (const std::system_error&) {
            running.erase(place);
            return false;
        }
        return true;
    }

    bool isIdle() {
        const std::scoped_lock lock(mutex);
        return running.empty();
    }

    void waitUntilIdle() {
        std::unique_lock lock(mutex);
        changed.wait(lock, [this] { return running.empty(); });
        finished.clear();
    }

    void quit() {
        quitting = true;
        waitUntilIdle();
    }

private:
    using Threads = std::list<std::jthread>;

    /// A thread cannot join itself, so it leaves that to whoever next clears `finished`.
    void retire(Threads::iterator place) {
        const std::scoped_lock lock(mutex);
        // Splicing relinks the node without moving the jthread, so `place` stays valid while its
        // thread is still running.
        finished.splice(finished.end(), running, place);
        changed.notify_all();
    }

    std::mutex mutex;
    std::condition_variable changed;
    Threads running;
    Threads finished;
};

Crew& crew() {
    static Crew instance;
    return instance;
}

}  // namespace

bool start(std::function<void()> job) {
    return crew().start(std::move(job));
}

void forEach(std::size_t count, const std::function<void(std::size_t)>& job) {
    std::atomic<std::size_t> next = 0;
    std::mutex mutex;
    std::exception_ptr failure;
    const auto work = [&] {
        try {
            for (std::size_t number = next++; number < count; number = next++) job(number);
        } catch (...) {
            // Each loop that fetches a number after this gets one not below `count` and ends;
            // calls already begun run on.
            next = count;
            const std::scoped_lock lock(mutex);
            if (!failure) failure = std::current_exception();
        }
    };
    std::condition_variable changed;
    std::size_t helping = 0;
    const auto leave = [&] {
        // The notification is sent under the lock because `changed` lives on the stack of forEach,
        // which could otherwise return and destroy it first.
        const std::scoped_lock lock(mutex);
        --helping;
        changed.notify_all();
    };
    const std::size_t threads =
        std::min<std::size_t>(count, std::max(1U, std::thread::hardware_concurrency()));
    // Counting starts at 1 for the calling thread: 3 numbers on 8 processors make two helpers.
    for (std::size_t helper = 1; helper < threads && next < count; ++helper) {
        {
            // Counted before the thread exists, so the final wait cannot miss a helper that has
            // yet to begin.
            const std::scoped_lock lock(mutex);
            ++helping;
        }
        const bool started = start([&] {
            work();
            leave();
        });
        if (!started) {
            leave();
            break;
        }
    }
    work();
    std::unique_lock lock(mutex);
    changed.wait(lock, [&] { return helping == 0; });
    if (failure) std::rethrow_exception(failure);
}

bool areIdle() {
    return crew().isIdle();
}

void waitUntilIdle() {
    crew().waitUntilIdle();
}

bool areQuitting() {
    // The check is empty on a thread that never set one, and calling an empty std::function
    // throws.
    return quitting || (quitCheck && quitCheck());
}

void setQuitCheck(std::function<bool()> check) {
    quitCheck = std::move(check);
}

void quit() {
    crew().quit();
}

void reopen() {
    quitting = false;
}

}  // namespace torvixer::Workers
