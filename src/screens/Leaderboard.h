#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/data/JSONValue.h"

namespace torvixer {

/// A screen shows several boards, each in a run of this many rows.
constexpr int kRowsPerBoard = 5;

struct LeaderboardEntry {
    int rank = 0;
    /// Points, or a lap in hundredths of a second.
    int score = 0;
    /// Unset when the reply does not list the player.
    std::optional<std::string> name;
    bool isMe = false;
};

/// The entries of a web service reply, best first, and never more than fit a board. `scoreKey` is the member
/// that the board ranks by.
std::vector<LeaderboardEntry> readLeaderboard(const JSONObject& reply, std::wstring_view scoreKey);

/// What a board calls a player whose name it does not know.
std::string unknownPlayerName();

}  // namespace torvixer
