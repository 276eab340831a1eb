#include "screens/LapBoardFetch.h"

#include "engine/io/Workers.h"
#include "services/TXServerManager.h"

namespace torvixer {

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
    return reply.wait_until(deadline) == std::future_status::ready ? reply.get() : JSONObject();
}

}  // namespace torvixer
