/*
 * Opens the scene that follows a race and checks what it commits to the player record and where it
 * leads. The Unloading fixture writes the LevelUtil statics that a race leaves behind, a Journey
 * script runs the scene, and the tests read back the record, the saved file and the reported
 * views. The Restart test instead races in a forked process and compares its record with the one
 * that the parent then loads from the same folders.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include "engine/io/Files.h"
#include "menus/Fixtures.h"
#include "services/Achievements.h"
#include "support/TestFiles.h"

namespace torvixer {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class Unloading : public testing::Test {
protected:
    // The members below are initialised before this body runs, so the Journey already exists when
    // the player is made; raceAndDie() keeps the same order.
    Unloading() { makeSeasonedPlayer(); }

    /// Leaves what a race would, and runs the scene until it has committed that.
    void finish(GameMode mode, int position, int bestLap, int raceTime) {
        LevelUtil::GAME_MODE = mode;
        LevelUtil::DID_FINISH_RACE = true;
        LevelUtil::STAT_LAST_POSITION = position;
        LevelUtil::STAT_LAST_BEST_LAP = bestLap;
        LevelUtil::STAT_LAST_RACE_TIME = raceTime;
        // The same for each race, so the record's totals count the committed races: two calls make
        // 200 points and 20 credits.
        LevelUtil::STAT_LAST_POINTS = 100;
        LevelUtil::STAT_LAST_CREDITS = 10;
        journey.play("open TorvixerUnloadingScene\nstep 5\nsettle");
    }

    Journey journey{{.width = 800, .height = 480}};
    TXUserManager* record = TXUserManager::sharedManager();
    const std::string race = LevelUtil::getNameForCurrentRace();
};

TEST_F(Unloading, SavesAFinishedRaceAndComparesItWithTheBestsBeforeIt) {
    LevelUtil::addAchievement(Achievements::TopSpeed);
    finish(GAME_MODE_GLOBARRA, 3, 2000, 6500);
    journey.play("check STAT_LAST_BEST_LAP_DIFF 0\ncheck STAT_LAST_RACE_TIME_DIFF 0");
    EXPECT_THAT(readWritableFile("_user.json"), AllOf(HasSubstr(race), HasSubstr(Achievements::TopSpeed)));

    finish(GAME_MODE_GLOBARRA, 2, 1900, 6700);
    // Each difference is the new time minus the earlier best: 1900 - 2000 = -100 and 6700 - 6500 =
    // 200. The race before had no best to compare with, hence its zeros.
    journey.play("check STAT_LAST_BEST_LAP_DIFF -100\ncheck STAT_LAST_RACE_TIME_DIFF 200");
    EXPECT_EQ(record->getStatForRacePosition(race), 2);
    EXPECT_EQ(record->getTotalPoints(), 200);
    EXPECT_EQ(record->getCredits(), 20);
    EXPECT_THAT(takeViews(), Not(Contains(testing::EndsWith("/exit"))));
}

TEST_F(Unloading, AChallengeEndsItsRoundAndStoresNoStatistics) {
    finish(GAME_MODE_CHALLENGE, 0, 0, 0);
    journey.play("check CHALLENGE_ROUND 0\nstep 120\ncheck CHALLENGE_ROUND 1");
    EXPECT_THAT(record->getFirstDirtyRaceStat(0), IsEmpty());
}

TEST_F(Unloading, TheSingleLapOfARaceForPrizesIsABestLapButNoRaceTime) {
    finish(GAME_MODE_RACE_FOR_PRIZES, 0, 1900, 1900);
    finish(GAME_MODE_GLOBARRA, 1, 2000, 6500);
    EXPECT_EQ(record->getStatForRaceBestLap(race), 1900);
    // Had the 1900 of the first race counted as a race time, it would still stand here as the
    // best, and the difference below would be 4600.
    EXPECT_EQ(record->getStatForRaceRaceTime(race), 6500);
    journey.play("check STAT_LAST_RACE_TIME_DIFF 0");
}

TEST_F(Unloading, AnUnfinishedRaceEarnsNothingAndReportsItsExit) {
    const std::vector<std::tuple<GameMode, std::string, std::string>> cases = {
        {GAME_MODE_GLOBARRA, "/main_menu/globarra/UK/track3/race/exit", "TorvixerTrackSelect"},
        {GAME_MODE_PRACTICE, "/main_menu/globarra/UK/track3/practice/exit", "TorvixerTrackSelect"},
        {GAME_MODE_RACE_FOR_PRIZES, "/main_menu/race_for_prizes/race/exit", "TorvixerModeSelect"},
    };
    journey.play("set CURRENT_LOCATION uk\nset CURRENT_TRACK uk3");
    for (const auto& [mode, view, next] : cases) {
        LevelUtil::GAME_MODE = mode;
        // Points are laid out anew on each turn, so a total of 0 shows that they were dropped.
        journey.play("set STAT_LAST_POINTS 100\nopen TorvixerUnloadingScene\nuntil " + next + " 400");
        EXPECT_THAT(takeViews(), ElementsAre(view));
        EXPECT_EQ(record->getTotalPoints(), 0);
    }
}

TEST_F(Unloading, ATouchCutsTheEndAnimationShort) {
    // Left alone, the scene still runs after 115 steps; with a touch at the start the next screen
    // comes within 25.
    journey.play("open TorvixerUnloadingScene\nstep 115\nuntil TorvixerUnloadingScene 0");
    journey.play(
        "open TorvixerUnloadingScene\ntouch down 0 9 9\ntouch up 0 9 9\nuntil TorvixerTrackSelect 25");
}

std::string progress() {
    const TXUserManager* record = TXUserManager::sharedManager();
    const std::string race = LevelUtil::getNameForRace(1, "at1");
    return fmt::format("{} credits, {} points, lap {}, race {}, {} achievements", record->getCredits(),
                       record->getTotalPoints(), record->getStatForRaceBestLap(race),
                       record->getStatForRaceRaceTime(race), record->getTotalAchievements());
}

/// Ends without a goodbye, as a phone ends an app.
[[noreturn]] void raceAndDie(const std::string& note) {
    Journey journey;
    makeSeasonedPlayer();
    journey.play("open TorvixerLoadingScene\nawait race_btn\ntap race_btn\nkey down up");
    journey.play("until TorvixerUnloadingScene\nstep 3");
    Files::write(note, progress());
    // Skips destructors and exit handlers, so only what was saved by now can reach the next start.
    std::_Exit(0);
}

TEST(Restart, KeepsCreditsTimesAndAchievements) {
    // The game starts once in a process, so the first run gets a fork of its own, in the same folders.
    GTEST_FLAG_SET(death_test_style, "fast");
    const std::string note = Files::writablePath("first-run.txt");
    ASSERT_EXIT(raceAndDie(note), testing::ExitedWithCode(0), "");

    Journey journey;
    EXPECT_EQ(progress(), readWritableFile("first-run.txt"));
    // The space in front lets the first number be checked like the rest: " 0" finds a value of
    // zero but not the 0 in "10 credits".
    EXPECT_THAT(" " + progress(), Not(HasSubstr(" 0")));
    journey.play("open TorvixerTrackSelect\nstep 30\ntap race_btn\nuntil TorvixerLoadingScene 30");
}

}  // namespace
}  // namespace torvixer
