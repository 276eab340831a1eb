#pragma once

#include <cstddef>
#include <mutex>
#include <string>

#include "core/data/JSONValue.h"

namespace torvixer {

/// The player's progress: one JSON object, saved whole as "_user.json". Setters only change memory; callers
/// save at their commit points with `flushIfNecessary`. Members that the game does not know are kept.
/// Every operation holds the record's lock, so any thread may call it.
class TXUserManager {
public:
    /// A larger record is set aside like a damaged one. Parsed, a record takes up to about 50 times its size.
    static constexpr std::size_t kMaxRecordBytes = 1 << 20;

    /// Loads the record on first use.
    static TXUserManager* sharedManager();
    /// Empty unless the record file is there and cannot be read; then one line that names it and says why.
    /// The game does not start then, as it does not with a data folder that it cannot write to.
    static std::string whyTheRecordCannotBeRead();

    /// Makes several operations one step for every other thread, and so for every save.
    [[nodiscard]] std::unique_lock<std::recursive_mutex> lock() const { return std::unique_lock(mutex); }

    void setNeedsFlush();
    void flushIfNecessary();
    /// After a failed write the record stays marked, so the next commit point tries again.
    void flush();

    /// The web service's id of the player; empty until a login has found it.
    std::string getUUID() const;
    void setUUID(const std::string& id);
    /// Names the local points until the service has confirmed them.
    std::string getReceiptUUID() const;
    void setReceiptUUID(const std::string& id);

    int getCredits() const;
    void addCredits(int delta);
    /// Points that the service has not confirmed yet.
    int getLocalPoints() const;
    void addPoints(int points);
    void clearLocalPoints();
    void setServerPoints(int total);
    int getTotalPoints() const;

    /// `key` is "kart<class>_<level>" or "variant_<number>".
    static int costForUpgrade(const std::string& key);
    bool hasUpgrade(const std::string& key) const;
    /// False, with nothing changed, when the credits do not suffice.
    bool buyUpgrade(const std::string& key);
    bool hasKartVariant(int variant) const;
    /// The key of upgrade level 1..3 of a kart class: "kart<class>_<level + 1>".
    static std::string keyForUpgradeLevel(int kartType, int level);
    /// Level 0, the standard kart, is every player's.
    bool hasUpgradeLevel(int kartType, int level) const;

    /// Codes are stored and compared in upper case.
    int getTotalUnusedCodes() const;
    std::string getFirstUnusedCode() const;
    bool hasCode(const std::string& code) const;
    /// A new code also earns credits.
    void addCode(const std::string& code);
    void useCode(const std::string& code);

    int getGiftCount() const;
    /// Also unlocks that gift's colour variant.
    void setGiftCount(int count);
    /// A gift whose variant was already bought is recorded as given.
    bool eligibleForGift(int gift);

    /// 0 later, 1 never, 2 rated.
    int getRateThisApp() const;
    void setRateThisApp(int answer);
    /// Each question counts as one finished race.
    bool isThisAGoodTimeToRate();

    bool getHasDownloadedLocation(const std::string& location) const;
    void setHasDownloadedLocation(const std::string& location, bool present);

    /// Keeps the best of each figure. Times are hundredths of a second; position 0 means none.
    void addStatsForRace(const std::string& raceKey, int position, int bestLap, int raceTime);
    int getStatForRacePosition(const std::string& raceKey) const;
    int getStatForRaceBestLap(const std::string& raceKey) const;
    int getStatForRaceRaceTime(const std::string& raceKey) const;

    void updateRacesWon();
    int getRacesRaced() const;
    int getRacesWon() const;
    int getRacesWonClub() const;
    int getRacesWonSuper() const;
    int getRacesWonExtreme() const;
    /// League 0 stands for all three.
    static int getTotalRaces(int league);

    /// The `n`th unsent race entry with its "key", "race", "league" and "track" added; empty past the last.
    JSONObject getFirstDirtyRaceStat(int n) const;
    /// The one setter that does not mark the record for saving.
    void setDirtyForRace(const std::string& raceKey, bool dirty);

    bool hasAchievement(const std::string& id) const;
    void addAchievement(const std::string& id);
    int getTotalAchievements() const;
    JSONObject getAchievements() const;
    /// The `n`th unsent id; empty past the last.
    std::string getFirstDirtyAchievement(int n) const;
    void setDirtyForAchievement(const std::string& id, bool dirty);
    static std::string getAchievementName(const std::string& id);

private:
    /// The fuzzer of stored records loads one after another into the same process.
    friend struct RecordFuzzing;

    TXUserManager();

    void initJSON();
    /// Moves a record that cannot be used out of the way, or remembers to try again before the next save.
    void setAside(const std::string& trouble);

    /// Locked reads of one member of the record, and the write that marks it for saving.
    int number(const std::string& key) const;
    bool flag(const std::string& key) const;
    std::string text(const std::string& key) const;
    JSONArray array(const std::string& key) const;
    JSONObject object(const std::string& key) const;
    void set(const std::string& key, JSONValuePtr value);
    /// Saturates instead of wrapping round.
    void add(const std::string& key, int amount);

    void setAchievement(const std::string& id, JSONValuePtr mark);

    mutable std::recursive_mutex mutex;
    JSONObject record;
    bool needsFlush = false;
    /// What is wrong with a record that could not yet be moved aside; while it is set, nothing is saved over
    /// that record.
    std::string troubleInPlace;
    /// The file is there but could not be read, so it may hold progress that this run never saw: this run
    /// saves nothing.
    bool unreadable = false;
    int ratePromptCount = 0;
    int ratePromptThreshold = 3;
};

}  // namespace torvixer
