#include "engine/io/Workers.h"

#include <atomic>
#include <condition_variable>
#include <list>
#include <mutex>
#include <system_error>
#include <thread>

namespace torvixer::Workers {
namespace {

std::atomic<bool> quitting = false;

class Crew {
public:
    ~Crew() { quit(); }

    bool start(std::function<void()> job) {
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

bool areIdle() {
    return crew().isIdle();
}

void waitUntilIdle() {
    crew().waitUntilIdle();
}

bool areQuitting() {
    return quitting;
}

void quit() {
    crew().quit();
}

void reopen() {
    quitting = false;
}

}  // namespace torvixer::Workers
