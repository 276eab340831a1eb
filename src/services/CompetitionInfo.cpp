/*
 * Holds the competition's texts and works out each answer when asked, so the state changes as time
 * passes without a new `load`. One mutex guards the single set of values: `load` replaces it,
 * `values` copies it, and `isSet` reads one flag in place. Dates and numbers are interpreted in
 * the getters and helpers, not on loading.
 */
#include "services/CompetitionInfo.h"

#include <mutex>

#include "core/data/StringUtil.h"
#include "core/state/LevelUtil.h"
#include "engine/io/Notation.h"
#include "engine/scene/Clock.h"

namespace torvixer {
namespace {

using Values = CompetitionInfo::Values;

// Pairs each name that `load` asks for with the member that takes its text. A member without a row
// here stays empty.
constexpr std::pair<const char*, std::string Values::*> kFields[] = {
    {"hasCodes", &Values::hasCodes},           {"track", &Values::track},
    {"targetTime", &Values::targetTime},       {"league", &Values::league},
    {"openDate", &Values::openDate},           {"closeDate", &Values::closeDate},
    {"minVersionIOS", &Values::minVersionIOS}, {"form_firstName", &Values::form_firstName},
    {"form_lastName", &Values::form_lastName}, {"form_emailAddress", &Values::form_emailAddress},
    {"form_address1", &Values::form_address1}, {"form_address2", &Values::form_address2},
    {"form_dob", &Values::form_dob},           {"form_postCode", &Values::form_postCode},
    {"form_code", &Values::form_code},         {"hasOptIn1st", &Values::hasOptIn1st},
    {"preCompURL", &Values::preCompURL},
};

constexpr int kAppVersion = 2;
constexpr std::string_view kDateForm = "YYYY-MM-DD hh:mm:ss";
constexpr size_t kShortestLink = 9;

std::mutex valuesMutex;
Values currentValues;

/// 0 when the competition has no opening date or is meant for a later version of the game.
std::time_t openingOf(const Values& values) {
    // A minimum of 3 gives 0, while 2 still reads the date.
    return parseInt(values.minVersionIOS) > kAppVersion ? 0 : stringToTime(values.openDate);
}

bool isRunning(const Values& values) {
    const std::time_t open = openingOf(values);
    const std::time_t now = Clock::timeOfDay().seconds;
    // A closing date too short to read becomes 0, which lies in the past, so the competition does
    // not run.
    return open != 0 && open < now && now < stringToTime(values.closeDate);
}

}  // namespace

void CompetitionInfo::load(const std::function<std::string(const std::string& name)>& valueOf) {
    Values loaded;
    // Done before the lock is taken, so `valueOf` may be slow, or ask this class for values,
    // without blocking on the mutex.
    for (const auto& [name, field] : kFields) loaded.*field = valueOf(name);
    const std::lock_guard lock(valuesMutex);
    currentValues = std::move(loaded);
}

Values CompetitionInfo::values() {
    const std::lock_guard lock(valuesMutex);
    return currentValues;
}

bool CompetitionInfo::isCompetitionRunning() {
    return isRunning(values());
}

bool CompetitionInfo::isPreCompetitionRunning() {
    return Clock::timeOfDay().seconds < openingOf(values());
}

bool CompetitionInfo::hasPreCompURL() {
    return values().preCompURL.size() >= kShortestLink;
}

std::string CompetitionInfo::getTrack() {
    return StringUtil::toLowerCase(values().track);
}

std::string CompetitionInfo::getLocation() {
    return getTrack().substr(0, 2);
}

int CompetitionInfo::getLeague() {
    const std::string word = StringUtil::toLowerCase(values().league);
    // A missing or unknown word falls through to class 1.
    for (const int league : {2, 3}) {
        if (word == LevelUtil::leagueWord(league)) return league;
    }
    return 1;
}

float CompetitionInfo::getTargetTime() {
    return parseFloat(values().targetTime);
}

bool CompetitionInfo::competitionHasCodes() {
    // One copy serves both tests, so a `load` in between cannot mix two competitions.
    const Values snapshot = values();
    return isRunning(snapshot) && snapshot.hasCodes == "y";
}

bool CompetitionInfo::isSet(std::string Values::*flag) {
    const std::lock_guard lock(valuesMutex);
    return currentValues.*flag == "y";
}

std::time_t stringToTime(const std::string& text) {
    if (text.size() < kDateForm.size()) return 0;
    // The form doubles as the map of positions, and the case of its letters matters: "MM" is found
    // at 5 and "mm" at 14.
    const auto field = [&](std::string_view letters) {
        return parseInt(std::string_view(text).substr(kDateForm.find(letters), letters.size()));
    };
    // Zeroed, so `tm_isdst` is 0 and `mktime` reads standard time. `tm` counts years from 1900 and
    // months from 0: July 2012 becomes 112 and 6.
    std::tm date{};
    date.tm_year = field("YYYY") - 1900;
    date.tm_mon = field("MM") - 1;
    date.tm_mday = field("DD");
    date.tm_hour = field("hh");
    date.tm_min = field("mm");
    date.tm_sec = field("ss");
    return std::mktime(&date);
}

}  // namespace torvixer
