#pragma once

#include <chrono>
#include <future>
#include <string>

#include "core/data/JSONValue.h"

namespace torvixer {

/// One best-lap board on its way from the web service. The worker has its own copy of the request and can
/// deliver only to this object, so a fetch may be dropped at any time and its late reply goes nowhere.
class LapBoardFetch {
public:
    /// Real time: the game's clock may stand still while a frame is held up.
    using Clock = std::chrono::steady_clock;

    LapBoardFetch(std::string raceName, bool thisWeek, bool overall);

    /// Blocks until the reply is in. Empty when the request failed, `deadline` came first or the game is
    /// quitting.
    JSONObject replyBy(Clock::time_point deadline) const;

private:
    std::shared_future<JSONObject> reply;
};

}  // namespace torvixer
