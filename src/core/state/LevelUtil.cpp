/*
 * Ranks the drivers of a challenge, awards their round points, and resets or fills the results
 * that LevelUtil shares between the race and the screens. A round's times must be in
 * CHALLENGER_TIMES before challengeEndRound, which sorts first and then pays points by rank. The
 * remaining functions build names and the content address from the shared settings.
 */
#include "core/state/LevelUtil.h"

#include <fmt/core.h>

#include <algorithm>
#include <numeric>
#include <utility>

#include "services/TXUserManager.h"

namespace torvixer {
namespace {

/// Indexed by finishing position.
constexpr LevelUtil::ChallengerArray<int> kRoundPoints = {0, 10, 7, 5, 3, 1, 0, 0};

// Bounds the public count to 0 to 6, so that ranks 1 to 6 stay inside the eight slots; slot 0 is
// unused.
int challengerCount() {
    return std::clamp(LevelUtil::NUMBER_OF_CHALLENGERS, 0, LevelUtil::kMaxChallengers);
}

// Starts from id order and sorts each stretch between untimed drivers separately. Times 6200,
// 6100, 0, 5900 for drivers 1 to 4 rank as 2, 1, 3, 4: driver 4 is fastest but stays behind
// untimed driver 3.
void rankByTime() {
    const auto first = LevelUtil::CHALLENGERS_SORTED_TIMES.begin() + 1;
    const auto last = first + challengerCount();
    const auto timeOf = [](int id) { return LevelUtil::CHALLENGER_TIMES[id]; };
    std::iota(first, last, 1);
    for (auto run = first; run != last;) {
        const auto untimed = std::ranges::find(run, last, 0, timeOf);
        std::ranges::stable_sort(run, untimed, std::less{}, timeOf);
        run = untimed == last ? last : untimed + 1;
    }
}

void rankByPoints() {
    const auto first = LevelUtil::CHALLENGERS_SORTED_POINTS.begin() + 1;
    const auto last = first + challengerCount();
    std::iota(first, last, 1);
    // The sort is stable, so drivers level on points stay in id order.
    std::ranges::stable_sort(first, last, std::greater{},
                             [](int id) { return LevelUtil::CHALLENGER_POINTS[id]; });
}

}  // namespace

bool LevelUtil::takeKey(bool& latch) {
    return std::exchange(latch, false);
}

void LevelUtil::setContentServer(std::string_view address) {
    while (address.ends_with('/')) address.remove_suffix(1);
    // The path starts with a slash, which is why trailing ones are stripped from the address
    // first.
    LOCAL_URL = fmt::format("{}{}", address, kContentPath);
}

void LevelUtil::challengeSort() {
    rankByTime();
    rankByPoints();
}

void LevelUtil::challengeEndRound() {
    ++CHALLENGE_ROUND;
    challengeSort();
    for (int position = 1; position <= challengerCount(); ++position) {
        const int id = CHALLENGERS_SORTED_TIMES[position];
        // Points go to the driver id found at that rank, not to the rank itself. Sixth place adds
        // 0.
        CHALLENGER_POINTS[id] += kRoundPoints[position];
        fmt::print("pos:{}, id: {}, time: {} \n", position, id, CHALLENGER_TIMES[id]);
    }
}

std::string LevelUtil::leagueWord(int kartType) {
    switch (kartType) {
        case 3: return "extreme";
        case 2: return "super";
        default: return "club";
    }
}

// Class 2 on track "at1" gives "ios_career_super_at1". Changing the format would detach the
// results already kept under the old keys.
std::string LevelUtil::getNameForRace(int kartType, std::string_view trackId) {
    return fmt::format("ios_career_{}_{}", leagueWord(kartType), trackId);
}

std::string LevelUtil::getNameForCurrentRace() {
    return getNameForRace(KART_TYPE, CURRENT_TRACK);
}

bool LevelUtil::hasLocation(const std::string& location) {
    return TXUserManager::sharedManager()->getHasDownloadedLocation(location);
}

void LevelUtil::clearStats() {
    fmt::print("### clearStats \n");
    STAT_LAST_BEST_LAP = STAT_LAST_RACE_TIME = 0;
    STAT_LAST_BEST_LAP_DIFF = STAT_LAST_RACE_TIME_DIFF = 0;
    STAT_LAST_LAP1 = STAT_LAST_LAP2 = STAT_LAST_LAP3 = 0;
    STAT_LAST_POSITION = STAT_LAST_POINTS = STAT_LAST_CREDITS = 0;
    clearAchievements();
    // Zero means no time, so a sort right after this gives plain id order. Points and the round
    // number are kept.
    CHALLENGER_TIMES.fill(0);
}

void LevelUtil::clearAchievements() {
    STAT_NUM_ACHIEVEMENTS = 0;
    STAT_ACHIEVEMENTS.fill({});
}

void LevelUtil::addAchievement(std::string id) {
    // The count is also the next free slot, so it is checked before use and stops at 64.
    if (STAT_NUM_ACHIEVEMENTS < kMaxAchievements) STAT_ACHIEVEMENTS[STAT_NUM_ACHIEVEMENTS++] = std::move(id);
}

}  // namespace torvixer
