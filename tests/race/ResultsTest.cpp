/*
 * Checks the pure rules that turn a finished race into times, prizes and achievements, without
 * running a race. The achievement rows come in pairs around the thresholds, so a limit that moves
 * by one breaks a row.
 */
#include <gmock/gmock.h>

#include "race/RaceResults.h"
#include "race/RaceUnits.h"
#include "services/Achievements.h"

namespace torvixer {
namespace {

using A = Achievements;

constexpr LapFlags kUneventful{.ledEveryLap = false, .neverLedBeforeWin = false};

TEST(RaceResults, TimesAreTruncatedAndPrizesShrinkWithThePosition) {
    // 1234 steps at 60 a second are 2056.67 hundredths, and the fraction is dropped.
    EXPECT_EQ(hundredthsOf(1234), 2056);
    EXPECT_EQ(prizeForPosition(2).points, 50);
    EXPECT_EQ(prizeForPosition(4).credits, 40);
    EXPECT_EQ(prizeForPosition(4).points, 0);
    EXPECT_EQ(prizeForPosition(6).credits, 10);
}

TEST(RaceResults, AchievementsAreEarnedFromTheirThresholdsOn) {
    const struct {
        int position;
        KartSprite::Statistics statistics;
        LapFlags laps;
        std::vector<std::string> earned;
    } races[] = {
        {2, {1, 19, 49, 300}, kUneventful, {}},
        {2,
         {299, 20, 50, 1200},
         kUneventful,
         {A::TopSpeed, A::BumperKarts, A::DemolitionExpert, A::DriftKing}},
        {2, {300, 1, 0, 1201}, kUneventful, {A::TopSpeed, A::SpeedDemon, A::DriftKing, A::DriftMaster}},
        {2, {}, {false, false, true, false}, {A::SundayDrive, A::Choker}},
        {1,
         {},
         {true, true, false, false},
         {A::Winner, A::SundayDrive, A::ImpeccablyPerfect, A::BackToFront, A::HandsOn, A::DecisiveVictory}},
        {1, {.wallHits = 1}, {false, false, false, true}, {A::Winner, A::HandsOn, A::Nailbiter}},
    };

    for (const auto& [position, statistics, laps, earned] : races) {
        std::vector<std::string> ids = achievementsEarned(position, statistics, laps);
        // Removing the common id also proves that it was listed exactly once, and leaves the rest
        // to be compared in order.
        EXPECT_EQ(std::erase(ids, A::TrainingWheels), 1) << "every finish earns it";
        EXPECT_EQ(ids, earned);
    }
}

}  // namespace
}  // namespace torvixer
