/*
 * Merges race results into one entry per race key, derives the race and win totals from those
 * entries, and keeps the marks of earned achievements. A result that improves an entry also marks
 * it dirty. The two getFirstDirty methods hand out marked items by index, and the setDirty methods
 * change the marks. Totals are never adjusted by hand: addStatsForRace stores the entry and then
 * has updateRacesWon count everything again.
 */
#include <array>

#include "core/data/JSONUtil.h"
#include "core/data/StringUtil.h"
#include "core/state/TrackInfo.h"
#include "services/Achievements.h"
#include "services/TXGameCenterManager.h"
#include "services/TXTracker.h"
#include "services/TXUserManager.h"

namespace torvixer {
namespace {

// The underscore that follows the prefix in a key is not part of it, so isInLeague has to step
// over one more character.
constexpr std::wstring_view kRacePrefix = L"ios_career";
constexpr int kLastPosition = 6;
// This is five seconds; a lap this short or shorter is taken to mean that there is no lap.
constexpr int kNoLapAtOrBelowHundredths = 500;
/// A shorter name says nothing in the analytics.
constexpr std::size_t kShortestReportedName = 2;

struct League {
    /// What follows the prefix and its underscore in a race key.
    std::wstring_view mark;
    const char* winsKey;
};

// A mark is just the first four letters of the league's word, compared with starts_with, so the
// order here matters only in pairing each mark with its total.
constexpr std::array<League, 3> kLeagues = {
    {{L"club", "races_won_club"}, {L"supe", "races_won_super"}, {L"extr", "races_won_extreme"}}};

/// Each merge answers whether it stored something.
bool mergePosition(JSONObject& entry, int position) {
    // A stored value outside 1 to 6 counts as no position and gives way to any positive one. Over
    // a stored 3, a 2 is kept, while another 3 changes nothing and so does not make the entry
    // dirty.
    const int stored = JSONUtil::intValueForKey(L"position", entry);
    const bool hasPosition = stored >= 1 && stored <= kLastPosition;
    if (position <= 0 || (hasPosition && position >= stored)) return false;
    entry[L"position"] = makeJSON(position);
    return true;
}

// A stored lap that is too short to be real is erased even when the new lap is refused. With 400
// stored, a new 300 leaves no lap at all, and a new 3000 takes its place. The erasure lasts
// because addStatsForRace stores the entry whether or not anything improved.
bool mergeBestLap(JSONObject& entry, int lap) {
    if (entry.contains(L"bestLap")) {
        const int stored = JSONUtil::intValueForKey(L"bestLap", entry);
        const bool hasLap = stored > kNoLapAtOrBelowHundredths;
        if (!hasLap) entry.erase(L"bestLap");
        if (lap <= kNoLapAtOrBelowHundredths || (hasLap && lap >= stored)) return false;
    }
    entry[L"bestLap"] = makeJSON(lap);
    return true;
}

// A stored time of 0 or less gives way to any positive time. Otherwise the new one must be
// strictly shorter: 8500 replaces 9000, but a second 9000 does not.
bool mergeRaceTime(JSONObject& entry, int time) {
    if (entry.contains(L"raceTime")) {
        const int stored = JSONUtil::intValueForKey(L"raceTime", entry);
        if (time <= 0 || (stored > 0 && time >= stored)) return false;
    }
    entry[L"raceTime"] = makeJSON(time);
    return true;
}

// In ios_career_club_at1 the substring starts after 11 characters, at club_at1. The size check
// must come first, because substr throws when asked to start past the end, as it would for a key
// that is just the prefix.
bool isInLeague(std::wstring_view raceKey, const League& league) {
    return raceKey.size() > kRacePrefix.size() &&
           raceKey.substr(kRacePrefix.size() + 1).starts_with(league.mark);
}

/// "ios_career_club_at1" is race "ios_career", league "club" and track "at1".
JSONObject withKeyParts(JSONObject entry, const std::wstring& raceKey) {
    // The race name itself holds an underscore, so the first two words are joined again below.
    // Words past the fourth are dropped and missing ones stay empty. The parts are added to the
    // caller's copy, so the stored entry does not gain them.
    std::array<std::wstring, 4> words;
    size_t word = 0;
    for (const wchar_t character : raceKey) {
        if (character == L'_') {
            ++word;
        } else if (word < words.size()) {
            words[word] += character;
        }
    }
    entry[L"key"] = makeJSON(raceKey);
    entry[L"race"] = makeJSON(words[0] + L'_' + words[1]);
    entry[L"league"] = makeJSON(words[2]);
    entry[L"track"] = makeJSON(words[3]);
    return entry;
}

}  // namespace

void TXUserManager::addStatsForRace(const std::string& raceKey, int position, int bestLap, int raceTime) {
    const auto guard = lock();
    JSONObject entry = object(raceKey);
    bool improved = mergePosition(entry, position);
    // The merges are combined with |= so that each of them runs; a short-circuiting || would skip
    // the lap and the time once the position had improved.
    improved |= mergeBestLap(entry, bestLap);
    improved |= mergeRaceTime(entry, raceTime);
    if (improved) entry[L"dirty"] = makeJSON(true);
    set(raceKey, makeJSON(std::move(entry)));
    updateRacesWon();
}

int TXUserManager::getStatForRacePosition(const std::string& raceKey) const {
    return JSONUtil::intValueForKey(L"position", object(raceKey));
}

int TXUserManager::getStatForRaceBestLap(const std::string& raceKey) const {
    return JSONUtil::intValueForKey(L"bestLap", object(raceKey));
}

int TXUserManager::getStatForRaceRaceTime(const std::string& raceKey) const {
    return JSONUtil::intValueForKey(L"raceTime", object(raceKey));
}

// Counting from nothing makes this safe to repeat. Entries with positions 1, 1 and 4, the first in
// club and the second in super, give 3 raced, 2 won, and one win in each of those two leagues.
void TXUserManager::updateRacesWon() {
    const auto guard = lock();
    int raced = 0;
    int won = 0;
    std::array<int, kLeagues.size()> wonInLeague{};
    for (const auto& [key, entry] : record) {
        if (!key.starts_with(kRacePrefix)) continue;
        ++raced;
        if (JSONUtil::intValueForKey(L"position", entry->AsObject()) != 1) continue;
        ++won;
        for (size_t i = 0; i < kLeagues.size(); ++i) wonInLeague[i] += isInLeague(key, kLeagues[i]);
    }
    set("races_raced", makeJSON(raced));
    set("races_won", makeJSON(won));
    for (size_t i = 0; i < kLeagues.size(); ++i) set(kLeagues[i].winsKey, makeJSON(wonInLeague[i]));
}

int TXUserManager::getRacesRaced() const {
    return number("races_raced");
}

int TXUserManager::getRacesWon() const {
    return number("races_won");
}

int TXUserManager::getRacesWonClub() const {
    return number("races_won_club");
}

int TXUserManager::getRacesWonSuper() const {
    return number("races_won_super");
}

int TXUserManager::getRacesWonExtreme() const {
    return number("races_won_extreme");
}

// A league above 0 gives the number of races in a single league, and anything else gives all
// three: with 12 tracks, 12 or 36.
int TXUserManager::getTotalRaces(int league) {
    return TrackInfo::getTotalTracks() * (league > 0 ? 1 : static_cast<int>(kLeagues.size()));
}

// The index starts at 0 and is lowered only on dirty entries, so 1 skips the first dirty race,
// however many clean ones lie between. An empty object means that there are no more.
JSONObject TXUserManager::getFirstDirtyRaceStat(int n) const {
    const auto guard = lock();
    for (const auto& [key, entry] : record) {
        const bool isDirty =
            key.starts_with(kRacePrefix) && JSONUtil::boolValueForKey(L"dirty", entry->AsObject());
        if (isDirty && n-- <= 0) return withKeyParts(entry->AsObject(), key);
    }
    return {};
}

// The totals are not counted again here, as the mark changes no position.
void TXUserManager::setDirtyForRace(const std::string& raceKey, bool dirty) {
    const auto guard = lock();
    JSONObject entry = object(raceKey);
    entry[L"dirty"] = makeJSON(dirty);
    record[StringUtil::widen(raceKey)] = makeJSON(std::move(entry));
}

// A mark is either the boolean from addAchievement or one of the texts from
// setDirtyForAchievement. Both texts are longer than two characters, so an achievement stays
// earned whether or not it is dirty.
bool TXUserManager::hasAchievement(const std::string& id) const {
    const JSONObject earned = getAchievements();
    const auto found = earned.find(StringUtil::widen(id));
    return found != earned.end() && (found->second->AsBool() || found->second->AsString().size() > 2);
}

void TXUserManager::addAchievement(const std::string& id) {
    auto guard = lock();
    // This has to be read before setAchievement overwrites the mark, or no achievement would ever
    // look new.
    const bool isNew = !JSONUtil::boolValueForKey(StringUtil::widen(id), getAchievements());
    setAchievement(id, makeJSON(true));
    // The lock is released before the two other managers are called, so that their work does not
    // hold up users of the record.
    guard.unlock();

    TXGameCenterManager::sharedManager()->reportAchievement(id);
    const std::string name = getAchievementName(id);
    if (isNew && name.size() >= kShortestReportedName) {
        TXTracker::sharedManager()->trackView("/main_menu/achievements/get/" + name, "Get Achievement");
    }
}

int TXUserManager::getTotalAchievements() const {
    return static_cast<int>(getAchievements().size());
}

JSONObject TXUserManager::getAchievements() const {
    return object("achievements");
}

// Whatever does not start with notdirty counts as dirty, including the boolean of a fresh
// achievement. The loop walks the copy that getAchievements returns, so changes to the record
// meanwhile do not disturb it.
std::string TXUserManager::getFirstDirtyAchievement(int n) const {
    for (const auto& [id, mark] : getAchievements()) {
        if (!mark->AsString().starts_with(L"notdirty") && n-- <= 0) return StringUtil::narrow(id);
    }
    return {};
}

void TXUserManager::setDirtyForAchievement(const std::string& id, bool dirty) {
    setAchievement(id, makeJSON(dirty ? "dirty" : "notdirty"));
}

std::string TXUserManager::getAchievementName(const std::string& id) {
    return Achievements::shortNameOf(id);
}

// The whole set is read, changed and written back under one lock; otherwise two threads adding
// different ids could each store a set that lacks the other's.
void TXUserManager::setAchievement(const std::string& id, JSONValuePtr mark) {
    const auto guard = lock();
    JSONObject earned = getAchievements();
    earned[StringUtil::widen(id)] = std::move(mark);
    set("achievements", makeJSON(std::move(earned)));
}

}  // namespace torvixer
