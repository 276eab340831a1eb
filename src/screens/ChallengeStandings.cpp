/*
 * Builds the table of a challenge, ranked by lap or by points. Each public function sorts first,
 * because the ranks it then reads come from LevelUtil's shared arrays. The rank leads to a driver,
 * and the driver to a name and a score.
 */
#include "screens/ChallengeStandings.h"

#include "core/state/LevelUtil.h"
#include "engine/io/Utf8.h"

namespace torvixer {
namespace {

using PerDriver = LevelUtil::ChallengerArray<int>;

std::vector<Standing> standings(const PerDriver& driversByRank, const PerDriver& scores) {
    std::vector<Standing> rows;
    // Ranks count from 1. Places without a driver still get a row, so the table has the same
    // length for any number of drivers.
    for (int position = 1; position <= LevelUtil::kMaxChallengers; ++position) {
        if (position <= LevelUtil::NUMBER_OF_CHALLENGERS) {
            const int driver = driversByRank[position];
            rows.push_back({position, driverNameOr(driver, "---"), scores[driver]});
        } else {
            rows.push_back({position, "", 0});
        }
    }
    return rows;
}

}  // namespace

std::vector<Standing> standingsByLap() {
    LevelUtil::challengeSort();
    return standings(LevelUtil::CHALLENGERS_SORTED_TIMES, LevelUtil::CHALLENGER_TIMES);
}

std::vector<Standing> standingsByPoints() {
    LevelUtil::challengeSort();
    return standings(LevelUtil::CHALLENGERS_SORTED_POINTS, LevelUtil::CHALLENGER_POINTS);
}

// The position must be 1 to 6. kMaxChallengers has to stay 6 as well: a smaller array would not
// compile, and a larger one would end in null words.
std::string placeWord(int position) {
    constexpr std::array<const char*, LevelUtil::kMaxChallengers> kWords = {"1st", "2nd", "3rd",
                                                                            "4th", "5th", "6th"};
    return kWords[position - 1];
}

std::string driverNameOr(int driver, const std::string& standIn) {
    const std::string& name = LevelUtil::CHALLENGER_NAMES[driver];
    const bool hasTwoCharacters = !Utf8::dropLast(name).empty();
    return hasTwoCharacters ? name : standIn;
}

}  // namespace torvixer
