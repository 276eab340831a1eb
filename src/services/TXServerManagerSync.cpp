/*
 * Reports the player's unsent progress in three steps: copy it from the record under the lock,
 * send the copy with that lock released, then lock again and settle just what was sent. Meanwhile
 * the player may race on or log out, so the last step compares the record with the copy. A failed
 * request skips that step, and the changes stay unsent for the next sync.
 */
#include <fmt/core.h>

#include "core/data/JSONUtil.h"
#include "core/data/NumberUtil.h"
#include "core/data/StringUtil.h"
#include "engine/io/Workers.h"
#include "services/TXServerManager.h"
#include "services/TXUserManager.h"
#include "services/WebRequest.h"

namespace torvixer {
namespace {

// The rest waits: of five unsent races two go out now and, once they are settled, the next two are
// first in line.
constexpr int kRacesPerSync = 2;
constexpr int kAchievementsPerSync = 4;
constexpr int kSyncTimeoutSeconds = 5;

/// What one sync reports.
struct Changes {
    // Lets `settle` notice that the record's user changed during the request.
    std::string userId;
    std::string receiptId;
    int points = 0;
    JSONArray races;
    JSONArray achievements;
};

/// Nothing for a record that the service does not know yet.
std::optional<Changes> unsentChanges(TXUserManager& record, int achievementLimit) {
    const auto guard = record.lock();
    if (record.getUUID().size() < kShortestId) return std::nullopt;
    // Has to come before the copy below, which takes the id along. An id left by an unconfirmed
    // sync is used again.
    if (record.getReceiptUUID().empty()) record.setReceiptUUID(TXServerManager::createUUID());

    Changes changes{record.getUUID(), record.getReceiptUUID(), record.getLocalPoints()};
    for (int n = 0; n < kRacesPerSync; ++n) {
        JSONObject race = record.getFirstDirtyRaceStat(n);
        if (!race.empty()) changes.races.push_back(makeJSON(std::move(race)));
    }
    for (int n = 0; n < achievementLimit; ++n) {
        const std::string id = record.getFirstDirtyAchievement(n);
        if (!id.empty()) changes.achievements.push_back(makeJSON(id));
    }
    // Were the receipt's id lost with this run, the next would report the same points under another.
    if (changes.points != 0) record.flushIfNecessary();
    return changes;
}

std::string bodyOf(const Changes& changes) {
    JSONArray receipts;
    // 30 points give one receipt with a score of 30; with no points the list is sent empty.
    if (changes.points != 0) {
        receipts.push_back(makeJSON(
            JSONObject{{L"uuid", makeJSON(changes.receiptId)}, {L"score", makeJSON(changes.points)}}));
    }
    const JSONObject body = {{L"achievements", makeJSON(changes.achievements)},
                             {L"raceResults", makeJSON(changes.races)},
                             {L"receipts", makeJSON(std::move(receipts))}};
    return StringUtil::narrow(JSONValue(body).Stringify());
}

/// An entry that improved while the request was in flight stays dirty.
void settleRace(TXUserManager& record, const JSONObject& sent) {
    const std::string key = JSONUtil::stringValueForKey(L"key", sent);
    // Say a best lap of 6200 was sent and the record now holds 6100: the figures differ, so the
    // entry keeps its mark and the better lap goes out with a later sync.
    if (record.getStatForRacePosition(key) == JSONUtil::intValueForKey(L"position", sent) &&
        record.getStatForRaceBestLap(key) == JSONUtil::intValueForKey(L"bestLap", sent) &&
        record.getStatForRaceRaceTime(key) == JSONUtil::intValueForKey(L"raceTime", sent)) {
        record.setDirtyForRace(key, false);
    }
}

void settle(TXUserManager& record, const Changes& sent, const JSONObject& reply) {
    const auto guard = record.lock();
    const JSONObject user = JSONUtil::objectValueForKey(L"user", reply);
    // After a logout the total is no longer this record's.
    if (!user.empty() && record.getUUID() == sent.userId) {
        record.setServerPoints(JSONUtil::intValueForKey(L"notoriety", user));
    }
    // Done even after a logout, since these points have been delivered; left in the record, they
    // would be reported again.
    if (sent.points != 0) {
        record.setReceiptUUID(TXServerManager::createUUID());
        // Points won while the request was in flight belong to the next receipt.
        const int wonSince = NumberUtil::toInt(static_cast<double>(record.getLocalPoints()) - sent.points);
        record.clearLocalPoints();
        record.addPoints(wonSince);
    }
    for (const JSONValuePtr& race : sent.races) settleRace(record, race->AsObject());
    for (const JSONValuePtr& id : sent.achievements) {
        record.setDirtyForAchievement(JSONUtil::valueAsString(id.get()), false);
    }
}

}  // namespace

void TXServerManager::syncUser(bool /*ignored*/) {
    // `exchange` tests and sets in one step, so of two calls at the same moment just one starts a
    // worker.
    if (syncRunning.exchange(true)) return;
    // Without a worker `syncThreadMain` never runs to clear the flag, and a flag left set would
    // block every later sync.
    if (!Workers::start([this] { syncThreadMain(); })) syncRunning = false;
}

void TXServerManager::syncThreadMain() {
    _doSyncUser(false);
    syncRunning = false;
}

void TXServerManager::_doSyncUser(bool withoutAchievements) {
    TXUserManager& record = *TXUserManager::sharedManager();
    const SocialIdentity identity = SocialIdentity::current();
    // Achievements are sent for a signed-in player only, and their presence is what makes the
    // request require authentication. Otherwise the limit is 0 and the sync goes out with
    // `Authentication::None`.
    const bool withAchievements = identity.isSignedIn() && !withoutAchievements;
    const std::optional<Changes> changes = unsentChanges(record, withAchievements ? kAchievementsPerSync : 0);
    if (!changes) return;

    const std::optional<JSONObject> reply = parseServerReply(postRequest({
        .path = fmt::format("users/sync/{}.json", pathSegment(changes->userId)),
        .body = bodyOf(*changes),
        .authentication = changes->achievements.empty() ? Authentication::None : Authentication::Required,
        .identity = identity,
        .connectTimeoutSeconds = kSyncTimeoutSeconds,
    }));
    // Nothing is saved here. If the process ends before the next save, the stored record still has
    // the old points and receipt id, and those points go out again under that same id.
    if (reply) settle(record, *changes, *reply);
}

std::string TXServerManager::createUUID() {
    std::string id = NumberUtil::generateUUID();
    fmt::print("# TEST: uuid: {}\n", id);
    return id;
}

}  // namespace torvixer
