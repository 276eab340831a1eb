/*
 * Drives a test kart round a circuit and checks which recorded laps come back as ghosts, first in
 * practice and then when several drivers take turns. Settings go through the static fields of
 * LevelUtil, which are written before a TestRace is built, while the throttle is worked as frames
 * run. A challenge starts hidden, so a turn goes through comeBack, driveLap and finishTurn in that
 * order.
 */
#include <gmock/gmock.h>

#include "engine/draw/Sprite.h"
#include "race/RaceUnits.h"
#include "race/kart/GhostKartWorldObject.h"
#include "race/world/MathUtil.h"
#include "support/TestLevel.h"
#include "support/TestRace.h"

namespace torvixer {
namespace {

// The cast is to a reference, so a kart whose picture tree has another kind of node in this place
// throws std::bad_cast instead of giving a wrong opacity.
int opacityOf(const GhostKartWorldObject* ghost) {
    return dynamic_cast<Sprite&>(*ghost->kartSprite()->children().front()->children().back()).opacity();
}

// A recording holds about one node per step, so this count also serves as the length of the
// recorded lap.
int samplesOf(const GhostKartWorldObject* ghost) {
    return ghost->currentNode()->getTotalNodes();
}

class Ghosts : public testing::Test {
protected:
    Ghosts() {
        TestLevel::circuit().install();
        LevelUtil::CONTROL_MODE = CONTROL_MODE_AUTO_STEER;
    }

    /// Coasts for that many steps early in the lap, and is at full throttle otherwise.
    static void driveLap(const TestRace& race, int lostSteps) {
        const KartSprite& kart = race.player();
        const int lap = kart.laps();
        // The predicate works the throttle as well as testing for the end of the lap. With
        // lostSteps 200 the key is up while the lap time is 20 to 219; with 0 that range is empty.
        // A failed ASSERT leaves this helper but not the test that called it.
        ASSERT_TRUE(race.runUntil([&] {
            LevelUtil::BUTTON_ACCELERATE_DOWN =
                kart.currentLapTime() < 20 || kart.currentLapTime() >= 20 + lostSteps;
            return kart.laps() > lap;
        }));
    }

    static void finishTurn(const TestRace& race) {
        ASSERT_TRUE(race.runUntil([&] { return race->stepCount() == 0; }, 200));
    }
};

TEST_F(Ghosts, PracticeReplaysTheBestLapSoFarFromEveryLapEnd) {
    const TestRace race(GAME_MODE_PRACTICE);
    EXPECT_EQ(race->ghost(), nullptr);

    driveLap(race, 200);
    const int firstLap = samplesOf(race->ghost());
    driveLap(race, 0);
    const int bestLap = samplesOf(race->ghost());
    driveLap(race, 200);
    runFrames();

    const GhostKartWorldObject* const ghost = race->ghost();
    EXPECT_LT(bestLap, firstLap);
    EXPECT_NEAR(bestLap, race.player().lapTime(2), 10);
    // Lap three lost 200 steps and lap two none, so the recording must still be that of lap two.
    EXPECT_EQ(samplesOf(ghost), bestLap);
    EXPECT_TRUE(ghost->kartSprite()->isShown());
    EXPECT_EQ(opacityOf(ghost), 35);
    EXPECT_LT(MathUtil::distanceBetweenPoints(ghost->kartSprite()->position(), TestLevel::kFinishLine), 80);
}

TEST_F(Ghosts, AChallengeRunsItsTurnsAndReplaysThemBehindTheFastest) {
    LevelUtil::NUMBER_OF_CHALLENGERS = 3;
    LevelUtil::CHALLENGER_VARIANT[1] = 6;
    const TestRace race(GAME_MODE_CHALLENGE);
    EXPECT_FALSE(race->isVisible());

    int driver = 0;
    for (const int lostSteps : {100, 0, 200}) {
        EXPECT_EQ(LevelUtil::CURRENT_CHALLENGER_ID, ++driver);
        race.comeBack();
        EXPECT_TRUE(race->isVisible());
        driveLap(race, lostSteps);
        // Read before finishTurn, which runs on until the step count is back at 0.
        const int lapTime = race.player().lapTime(1);
        finishTurn(race);
        EXPECT_EQ(LevelUtil::CHALLENGER_TIMES[driver], hundredthsOf(lapTime));
    }

    // Drivers count from 1, so index 0 is left out. Lost steps of 100, 0 and 200 rank driver 2
    // first, then 1, then 3. The variants run on from 6 to 7 and then wrap to 1.
    EXPECT_THAT(std::span(LevelUtil::CHALLENGERS_SORTED_TIMES).subspan(1, 3), testing::ElementsAre(2, 1, 3));
    EXPECT_THAT(std::span(LevelUtil::CHALLENGER_VARIANT).subspan(1, 3), testing::ElementsAre(6, 7, 1));
    EXPECT_EQ(race->player(), nullptr);
    EXPECT_EQ(race->ghost(), race->keptGhosts()[1]);
    EXPECT_EQ(opacityOf(race->keptGhosts()[0]), 40);
    EXPECT_EQ(opacityOf(race->keptGhosts()[1]), 80);

    // Often enough for the count of drivers to pass the end of every table.
    for (int replay = 0; replay < 6; ++replay) {
        EXPECT_FALSE(race->isVisible());
        race.comeBack();
        runFrames(300);
        const Point onScreen = race->ghost()->kartSprite()->toWindow().apply({});
        EXPECT_TRUE((Rect{100, 50, 600, 380}.contains(onScreen)));
        EXPECT_TRUE(race->isVisible());
        // The 300 frames that have already run come off the length of the recording.
        ASSERT_TRUE(race.runUntil([&] { return !race->isVisible(); }, samplesOf(race->ghost()) - 300));
    }

    LevelUtil::GAME_SHOULD = GAME_SHOULD_QUIT;
    race.comeBack();
    ASSERT_TRUE(race.runToTheEnd());
    EXPECT_TRUE(LevelUtil::DID_FINISH_RACE);
}

TEST_F(Ghosts, AnEarlierDriversGhostWaitsAtTheLineForTheNextDriver) {
    const TestRace race(GAME_MODE_CHALLENGE);
    race.comeBack();
    driveLap(race, 0);
    finishTurn(race);
    race.comeBack();
    const AbstractKartSprite& ghost = *race->keptGhosts()[0]->kartSprite();

    // The player stands still here, and the ghost must not set off without him.
    runFrames(500);
    EXPECT_LT(MathUtil::distanceBetweenPoints(ghost.position(), TestLevel::kFinishLine), 80);
    LevelUtil::BUTTON_ACCELERATE_DOWN = true;
    ASSERT_TRUE(race.runUntil([&] { return race.player().currentLapTime() == 300; }));

    EXPECT_TRUE(ghost.isShown());
    EXPECT_LT(MathUtil::distanceBetweenPoints(ghost.position(), race.player().position()), 30);
}

}  // namespace
}  // namespace torvixer
