#include "screens/LapBoardFetch.h"

#include <algorithm>

#include "engine/io/Workers.h"
#include "services/TXServerManager.h"

namespace torvixer {
namespace {

/// How soon a wait for the boards notices that the game is quitting.
constexpr std::chrono::milliseconds kQuitCheckInterval{50};

}  // namespace

LapBoardFetch::LapBoardFetch(std::string raceName, bool thisWeek, bool overall) {
    const auto promise = std::make_shared<std::promise<JSONObject>>();
    reply = promise->get_future();
    const bool started = Workers::start([promise, raceName = std::move(raceName), thisWeek, overall] {
        promise->set_value(
            TXServerManager::sharedManager()->getBestLapLeaderboard(raceName, thisWeek, overall));
    });
    if (!started) promise->set_value({});
}

JSONObject LapBoardFetch::replyBy(Clock::time_point deadline) const {
    // The shell learns of a closed window or a signal only when this thread looks.
    while (!Workers::areQuitting()) {
        const Clock::time_point sliceEnd = std::min(deadline, Clock::now() + kQuitCheckInterval);
        if (reply.wait_until(sliceEnd) == std::future_status::ready) return reply.get();
        if (sliceEnd == deadline) break;
    }
    return {};
}

}  // namespace torvixer
