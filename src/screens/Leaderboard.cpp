/*
 * Turns a web service reply into the rows of a board: scores keep the order of the reply, ranks
 * are counted on from its position, and names come from a separate list of users, matched by id.
 */
#include "screens/Leaderboard.h"

#include "core/data/JSONUtil.h"
#include "core/data/NumberUtil.h"
#include "core/text/TXLanguageManager.h"

namespace torvixer {
namespace {

// Searches from the front, so the first user with the id wins; values that are not objects are
// passed over.
std::optional<std::string> findName(const JSONArray& users, const std::string& id) {
    for (const JSONValuePtr& user : users) {
        if (user->IsObject() && JSONUtil::stringValueForKey(L"uid", user->AsObject()) == id) {
            return JSONUtil::stringValueForKey(L"name", user->AsObject());
        }
    }
    return std::nullopt;
}

}  // namespace

std::vector<LeaderboardEntry> readLeaderboard(const JSONObject& reply, std::wstring_view scoreKey) {
    const JSONArray users = JSONUtil::arrayValueForKey(L"usernames", reply);
    // A double, so that counting on from the largest rank cannot overflow.
    double rank = JSONUtil::intValueForKey(L"position", reply);
    std::vector<LeaderboardEntry> entries;
    for (const JSONValuePtr& value : JSONUtil::arrayValueForKey(L"scores", reply)) {
        // A skipped value uses up no rank: from position 4, the entries on either side of it are
        // still 4 and 5.
        if (!value->IsObject()) continue;
        const JSONObject& score = value->AsObject();
        entries.push_back({
            .rank = NumberUtil::toInt(rank++),
            .score = JSONUtil::intValueForKey(scoreKey, score),
            .name = findName(users, JSONUtil::stringValueForKey(L"fid", score)),
            .isMe = JSONUtil::boolValueForKey(L"isMe", score),
        });
        if (std::ssize(entries) == kRowsPerBoard) break;
    }
    return entries;
}

std::string unknownPlayerName() {
    return TXLanguageManager::sharedManager()->getText("menu.leaderboard.facebookUser");
}

}  // namespace torvixer
