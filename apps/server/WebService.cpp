/*
 * Answers the game's POST requests from the store and the content tree. answer() serves language
 * packs directly and runs all else through route(), under a lock and within one transaction.
 * route() picks a handler by the path's first two segments and the number of its arguments.
 * Handlers refuse bad input by throwing a Refusal, which leaves through the transaction, so they
 * may store data before their last check.
 */
#include "server/WebService.h"

#include <algorithm>
#include <optional>
#include <span>

#include "core/data/JSONText.h"
#include "core/data/JSONUtil.h"
#include "core/data/NumberUtil.h"
#include "core/data/StringUtil.h"
#include "engine/io/Notation.h"
#include "server/ContentTree.h"

namespace torvixer::server {
namespace {

// Goes out with status 200, so the game learns of the refusal from the JSON body alone.
constexpr Refusal kCodeRefused{kOk, "300007"};
constexpr int kNoLapAtOrBelowHundredths = 500;
constexpr std::string_view kWeekSuffix = "_week";

void require(bool condition, int status = kBadRequest) {
    if (!condition) throw Refusal{status};
}

/// The `count` segments after "group/action/", the last without its extension; nothing for another path.
std::optional<Path> argumentsOf(const Path& path, std::string_view group, std::string_view action,
                                size_t count, std::string_view extension = ".json") {
    // The size is tested first, which makes the two indexed reads valid. With a count of 1,
    // "users/sync/abc.json" gives "abc".
    if (path.size() != count + 2 || path[0] != group || path[1] != action) return std::nullopt;
    if (!path.back().ends_with(extension)) return std::nullopt;
    Path arguments(path.begin() + 2, path.end());
    arguments.back().resize(arguments.back().size() - extension.size());
    return arguments;
}

// Refuses a missing member and one of another kind alike. The result refers into the object's
// tree, so the parsed body must outlive it.
const JSONValue& member(const JSONValue& object, std::wstring_view key, JSONKind kind) {
    const auto found = object.AsObject().find(key);
    require(found != object.AsObject().end() && found->second->kind() == kind);
    return *found->second;
}

std::string textMember(const JSONValue& object, std::wstring_view key) {
    return StringUtil::narrow(member(object, key, JSONKind::String).AsString());
}

JSONValuePtr bodyOf(const Request& request) {
    JSONValuePtr body = JSONText::Parse(request.body);
    require(body != nullptr);
    return body;
}

using Standings = std::vector<Store::Standing>;

/// The "top" view starts at the leader; the others put the player as near the middle as the ends allow.
size_t firstShownIndex(const Standings& board, const std::string& view, const std::string& user,
                       size_t count) {
    // A user who is not on the board gets board.size() as index. With 10 rows and a count of 5,
    // index 4 starts at 2, index 7 at 5, the last full page, and index 1 at 0. The inner min keeps
    // the unsigned subtraction from wrapping below zero, and the early return does the same for
    // board.size() - count.
    const size_t own = std::ranges::find(board, user, &Store::Standing::user) - board.begin();
    if (view == "top" || own == board.size() || board.size() <= count) return 0;
    return std::min(own - std::min(own, count / 2), board.size() - count);
}

/// With no social network to ask, a player's social id serves as the name.
JSONObject boardMembers(std::span<const Store::Standing> rows, const wchar_t* scoreKey,
                        const std::string& user) {
    JSONArray scores;
    JSONArray usernames;
    for (const Store::Standing& row : rows) {
        const JSONValuePtr id = makeJSON(row.socialId);
        scores.push_back(makeJSON(JSONObject{
            {scoreKey, makeJSON(row.score)}, {L"fid", id}, {L"isMe", makeJSON(row.user == user)}}));
        usernames.push_back(makeJSON(JSONObject{{L"uid", id}, {L"name", id}}));
    }
    return {{L"scores", makeJSON(std::move(scores))}, {L"usernames", makeJSON(std::move(usernames))}};
}

}  // namespace

WebService::WebService(const std::string& databaseFile, const ContentTree& content)
    : content(content), store(databaseFile) {}

Reply WebService::answer(const Request& request) {
    // Packs come from the content tree alone, so they need neither lock nor transaction. The
    // middle one of the three arguments is not used.
    if (const auto pack = argumentsOf(request.path, "languages", "get", 3, ".zip")) {
        return content.languagePack(pack->front(), request.highResolution ? "-hd" : "", pack->back());
    }
    // Pool threads call this at the same time. The lock makes each request's checks and writes one
    // step to the others.
    const std::lock_guard lock(mutex);
    Reply reply;
    store.transaction([&] { reply = route(request); });
    return reply;
}

Reply WebService::route(const Request& request) {
    const Path& path = request.path;
    if (auto found = argumentsOf(path, "users", "get_user_with_facebook", 1))
        return lookUpUser(request, found->at(0));
    if (auto found = argumentsOf(path, "users", "sync", 1)) return sync(request, found->at(0));
    if (auto found = argumentsOf(path, "users", "leaderboard", 6)) return leaderboard(request, *found);
    if (auto found = argumentsOf(path, "competitions", "is_valid", 3)) return validateCode(found->at(1));
    if (auto found = argumentsOf(path, "competitions", "enterDraw", 1))
        return enterDraw(request, found->at(0));
    throw Refusal{kNotFound};
}

// With neither id nor token the request is anonymous and the result empty. One without the other
// is refused, and so is a token that does not fit. Signing in may create the user, so even a
// lookup can write.
std::string WebService::signedInUser(const Request& request) {
    if (request.userId.empty() && request.accessToken.empty()) return {};
    require(!request.userId.empty() && !request.accessToken.empty(), kForbidden);
    std::string user = store.signIn(request.userId, request.accessToken);
    require(!user.empty(), kForbidden);
    return user;
}

JSONObject WebService::userMembers(const std::string& user) {
    const JSONObject members = {{L"uuid", makeJSON(user)}, {L"notoriety", makeJSON(store.pointsOf(user))}};
    return {{L"user", makeJSON(members)}};
}

Reply WebService::lookUpUser(const Request& request, const std::string& socialId) {
    // The id is not empty here, so signedInUser either names a user or throws; it cannot return an
    // empty name.
    require(!socialId.empty() && socialId == request.userId, kForbidden);
    return successReply(userMembers(signedInUser(request)));
}

Reply WebService::sync(const Request& request, const std::string& user) {
    // Tested before signing in, because the path must name a user that exists already.
    require(store.hasUser(user), kNotFound);
    const std::string signedIn = signedInUser(request);
    // An anonymous request may still add receipts and laps for the user in the path; one with an
    // identity only for its own user.
    require(signedIn.empty() || signedIn == user, kForbidden);

    const JSONValuePtr body = bodyOf(request);
    for (const JSONValuePtr& receipt : member(*body, L"receipts", JSONKind::Array).AsArray()) {
        const int score = NumberUtil::toInt(member(*receipt, L"score", JSONKind::Number).AsNumber());
        store.putReceipt(user, textMember(*receipt, L"uuid"), score);
    }
    for (const JSONValuePtr& result : member(*body, L"raceResults", JSONKind::Array).AsArray()) {
        const std::string race = textMember(*result, L"key");
        const int lap = JSONUtil::intValueForKey(L"bestLap", result->AsObject());
        // A lap of 500 is skipped without refusing the request, and one of 501 is stored.
        if (lap > kNoLapAtOrBelowHundredths) store.addLap(user, race, lap);
    }
    for (const JSONValuePtr& achievement : member(*body, L"achievements", JSONKind::Array).AsArray()) {
        require(achievement->IsString());
        // An anonymous request fails here, but only when its list holds an achievement. The
        // receipts and laps stored above are then undone with the transaction.
        require(signedIn == user, kForbidden);
        store.addAchievement(user, StringUtil::narrow(achievement->AsString()));
    }
    return successReply(userMembers(user));
}

Reply WebService::leaderboard(const Request& request, const Path& arguments) {
    // A copy, since the suffix is cut off below: "x_week" becomes the board "x" for this week.
    std::string name = arguments[0];
    const std::string& view = arguments[2];
    const std::string& scope = arguments[3];
    const int count = parseInt(arguments[4]);
    const std::string& user = arguments[5];
    // A count above zero is also what makes its later conversion to size_t valid. "overall" and
    // "you" are treated alike from here on.
    require(arguments[1] == "bestLap" && count > 0 && (view == "overall" || view == "top" || view == "you"));
    // Empty for an anonymous request; no row matches that, so its "facebook" board has no rows.
    const std::string signedIn = signedInUser(request);

    const bool week = name.ends_with(kWeekSuffix);
    if (week) name.resize(name.size() - kWeekSuffix.size());
    const Store::Period period = week ? Store::Period::ThisWeek : Store::Period::AllTime;
    const bool points = name == "notoriety";
    Standings board = points ? store.pointsBoard(period) : store.lapBoard(name, period);
    // Everyone here lives in the same territory, and nobody's friends are known.
    if (scope == "facebook") std::erase_if(board, [&](const auto& row) { return row.user != signedIn; });

    const size_t first = firstShownIndex(board, view, user, count);
    // The last page may be shorter than the count. An empty board gives no rows and a position of
    // 1.
    const auto rows = std::span(board).subspan(first, std::min<size_t>(count, board.size() - first));
    JSONObject members = boardMembers(rows, points ? L"notoriety" : L"bestLap", user);
    // The rank of the first row shown, counted from 1, and not that of the player.
    members[L"position"] = makeJSON(static_cast<int>(first) + 1);
    return successReply(std::move(members));
}

Reply WebService::validateCode(const std::string& code) {
    return successReply({{L"is_valid", makeJSON(isCodeValid(StringUtil::toUpperCase(code)))}});
}

Reply WebService::enterDraw(const Request& request, const std::string& country) {
    const JSONValuePtr body = bodyOf(request);
    const JSONValue& form = member(*body, L"data", JSONKind::Object);
    // Upper case here and in validateCode, so that both look up a code in the same form.
    const std::string code = StringUtil::toUpperCase(textMember(form, L"code"));
    // A competition without codes sends an empty one.
    if (!code.empty() && !isCodeValid(code)) throw kCodeRefused;
    // The form keeps the code as the player typed it; only the separate column holds it in upper
    // case.
    store.addEntry(country, code, StringUtil::narrow(form.Stringify()));
    return successReply();
}

// A code stays valid until an entry uses it. The test and the entry that follows share one
// transaction under the lock, so two requests cannot both spend it.
bool WebService::isCodeValid(const std::string& code) {
    return content.prizeCodes().contains(code) && !store.isCodeUsed(code);
}

}  // namespace torvixer::server
