/*
 * Drives one kart at a time by key on open ground and checks the driving rules: speed, steering,
 * drift, surfaces, boosts, collisions and lap times. A test shapes the fixture's level, then start
 * or driveOff builds a fresh race from it and runs to the last step of the wait. Distances are
 * measured from the pole along +x, the way the kart faces.
 */
#include <box2d/b2_body.h>
#include <gmock/gmock.h>

#include "support/TestFiles.h"
#include "support/TestLevel.h"
#include "support/TestRace.h"

namespace torvixer {
namespace {

/// The pole, where a practice race starts, facing +x.
const Point kPole = TestLevel::openGround().grid[0];

/// A practice race on open ground, steered and pedalled by the keys, in the last step before the kart may go.
class Driving : public testing::Test {
protected:
    Driving() {
        LevelUtil::CONTROL_MODE = CONTROL_MODE_MANUAL;
        LevelUtil::MANUAL_CONTROL_TYPE = MANUAL_CONTROL_TYPE_B;
    }

    /// A strip across the kart's way, from `ahead` points in front of the pole.
    static std::string stripAhead(float ahead, float length) {
        // The solid is placed by its centre, so half the length is added: 100 ahead and 50 long
        // gives a strip from 100 to 150 points in front of the pole.
        return TestLevel::solid("box", {kPole.x + ahead + length / 2, kPole.y, length, 2000});
    }

    // The returned kart belongs to the race and dies with it at the next call, so a value needed
    // afterwards has to be copied first. The old race is ended before the level is installed anew.
    KartSprite& start() {
        race.reset();
        level.install();
        race.emplace(GAME_MODE_PRACTICE);
        runFrames(250);
        return race->player();
    }

    // The key goes down after start, since the wait is meant to pass without throttle and a new
    // race releases the keys.
    KartSprite& driveOff(int steps) {
        KartSprite& kart = start();
        LevelUtil::BUTTON_ACCELERATE_DOWN = true;
        runFrames(steps);
        return kart;
    }

    TestLevel level = TestLevel::openGround();
    std::optional<TestRace> race;
};

// The times come from a separate model of the same rules, in double precision and without a physics engine.
TEST_F(Driving, ThreeLapsOfTheOvalTakeTheReferenceTimes) {
    const struct {
        int kartType;
        float computerLevel;
        double steps;
        double tolerance;
    } references[] = {{1, 0, 2053, 3},     {2, 0, 1788, 3},     {3, 0, 1522, 3},
                      {1, 0.3f, 2588, 26}, {2, 0.3f, 1980, 80}, {3, 0.3f, 2072, 40},
                      {1, 1, 2298, 12},    {2, 1, 1868, 20},    {3, 1, 1612, 8}};
    level.install();
    LevelUtil::CONTROL_MODE = CONTROL_MODE_AUTO_STEER;
    for (const auto& [kartType, computerLevel, steps, tolerance] : references) {
        SCOPED_TRACE(testing::Message() << "class " << kartType << ", level " << computerLevel);
        LevelUtil::KART_TYPE = kartType;
        LevelUtil::AI_TEST_AI_LEVEL = computerLevel;
        // Level 0 means the player's kart at full throttle, and a level above 0 means the computer
        // driver of the test mode. This local race is used in place of the fixture's.
        const TestRace race(computerLevel > 0 ? GAME_MODE_AI_TEST : GAME_MODE_PRACTICE);
        LevelUtil::BUTTON_ACCELERATE_DOWN = true;
        const KartSprite& kart = race.player();

        ASSERT_TRUE(race.runUntil([&] { return kart.stopped(); }));

        // Lap times leave out the wait at the start, so the sum is driving time alone: 2053 steps
        // are about 34 seconds.
        EXPECT_NEAR(kart.lapTime(1) + kart.lapTime(2) + kart.lapTime(3), steps, tolerance);
    }
}

TEST_F(Driving, TheBodyIsHeldUntilTheWaitEndsAndTheKartDrivesInThatStep) {
    KartSprite& kart = driveOff(0);
    // After 250 frames the body is still static, so nothing can push the kart. The very next step
    // frees it and already applies the throttle.
    EXPECT_EQ(kart.body()->GetType(), b2_staticBody);

    runFrames();

    EXPECT_EQ(kart.body()->GetType(), b2_dynamicBody);
    EXPECT_FLOAT_EQ(kart.speed(), 0.13f * 1.5f * 0.992f);
}

TEST_F(Driving, TheFullBrakeReversesAndTakesProgressBack) {
    KartSprite& kart = driveOff(60);
    LevelUtil::BUTTON_ACCELERATE_DOWN = false;
    LevelUtil::BUTTON_BRAKE_DOWN = true;
    runFrames(40);
    // Some progress must be left at this point, or the zero below would show nothing.
    ASSERT_GT(kart.nodesTraversed(), 3);

    ASSERT_TRUE(race->runUntil([&] { return kart.position().x < kPole.x - 100; }, 600));

    // Backing over the start stops the count at 0 and does not take the lap below 1. The small
    // rotation shows that the kart reversed and did not turn round.
    EXPECT_EQ(kart.nodesTraversed(), 0);
    EXPECT_EQ(kart.laps(), 1);
    EXPECT_NEAR(kart.getRotation(), 0, 20);
}

TEST_F(Driving, SteeringTurnsAMovingKartOnlyAndALongTurnBecomesADrift) {
    KartSprite& kart = start();
    LevelUtil::BUTTON_RIGHT_DOWN = true;
    runFrames(30);
    EXPECT_NEAR(kart.getRotation(), 0, 1e-3);

    LevelUtil::BUTTON_ACCELERATE_DOWN = true;
    runFrames(40);
    // A right turn lowers the angle.
    EXPECT_LT(kart.getRotation(), -30);
    runFrames(100);
    EXPECT_GT(kart.driftRatio(), 0.1f);
    // Frames are credited when a drift ends and not while it lasts, so the count is still 0 in the
    // middle of the turn.
    EXPECT_EQ(kart.statistics.driftFrames, 0);

    LevelUtil::BUTTON_RIGHT_DOWN = false;
    ASSERT_TRUE(race->runUntil([&] { return kart.statistics.driftFrames > 0; }, 600));
    EXPECT_EQ(kart.driftRatio(), 0);
}

TEST_F(Driving, AKartKeepsTheGripOfTheLastSurfaceItStayedOn) {
    const struct {
        const char* type;
        const char* name;
        float grip;
    } surfaces[] = {{"surface_carpet", "carpet", 1}, {"surface_gravel", "gravel", 0.9f},
                    {"surface_wood", "wood", 0.8f},  {"surface_stone", "stone", 0.7f},
                    {"surface_slope", "ramp", 0.8f}, {"surface_boost", "boost", 1}};
    for (const auto& [type, name, grip] : surfaces) {
        level.objects = {TestLevel::object(type, {stripAhead(100, 50)})};

        const KartSprite& kart = driveOff(90);

        // The strip ends 150 points out, so beyond 300 the kart has left it for certain, and the
        // name and grip must be those it kept.
        ASSERT_GT(kart.position().x, kPole.x + 300) << type;
        EXPECT_STREQ(kart.surface(), name);
        EXPECT_EQ(kart.surfaceGrip, grip) << type;
        EXPECT_FALSE(kart.onSlope) << type;
    }
}

TEST_F(Driving, ABoostPadPushesThePlayerForThreeSecondsButNoComputerDriver) {
    const float plainDistance = driveOff(120).position().x;
    level.objects = {TestLevel::object("surface_boost", {stripAhead(30, 50)})};
    const KartSprite& boosted = driveOff(120);
    EXPECT_GT(boosted.position().x, plainDistance + 50);
    // Three seconds are 180 steps, counted down from the touch. About 70 left after 120 steps
    // means that the kart reached the pad around step 10.
    EXPECT_THAT(boosted.boostCount(), testing::AllOf(testing::Gt(60), testing::Lt(80)));

    KartSprite& computer = start();
    // The same kart and the same pad, but with a computer level set. No key is pressed, as this
    // driver works the throttle itself.
    computer.setAI(0.5f);
    runFrames(120);
    EXPECT_STREQ(computer.surface(), "boost");
    EXPECT_EQ(computer.boostCount(), 0);
}

TEST_F(Driving, GrindingAWallCountsOneHitAndAnObstacleNone) {
    level.solids = {stripAhead(100, 50)};
    const KartSprite& againstTheWall = driveOff(100);
    EXPECT_EQ(againstTheWall.statistics.wallHits, 1);
    // The near face is 100 points out and the kart stops 24 before it, the reach of its shape
    // ahead of its centre.
    EXPECT_NEAR(againstTheWall.position().x, kPole.x + 100 - 24, 1);

    level.solids = {};
    level.objects = {TestLevel::object("tree", {stripAhead(100, 50)})};
    const KartSprite& againstTheTree = driveOff(100);
    EXPECT_EQ(againstTheTree.statistics.wallHits, 0);
    // The tree stops the kart at the same place as the wall; the difference is that it is not
    // counted as a hit.
    EXPECT_NEAR(againstTheTree.position().x, kPole.x + 100 - 24, 1);
}

TEST_F(Driving, TheSearchForATargetEndsOnALineThatIsAllWithinReach) {
    KartSprite& kart = start();
    TrackLine tiny;
    // The whole line is 10 points long, so no node on it is far enough away to aim at. A search
    // that only stopped at such a node would never return.
    for (const float x : {0.f, 5.f, 10.f}) tiny.append(kPole.x + x, kPole.y);
    kart.setAI(0.5f);
    kart.setTargetNode(tiny.first());

    runFrames(5);

    EXPECT_EQ(kart.currentLapTime(), 5);
    // The kart points into `tiny`, which is destroyed at the end of this body, before the
    // fixture's members. The race therefore has to go first.
    race.reset();
}

TEST_F(Driving, AKartWhoseSheetLacksFramesStillDrives) {
    // Written before the race is built, so that the kart loads a sheet with no frames in it.
    writePackagedFile("kart1_orange.plist", "<plist><dict><key>frames</key><dict/></dict></plist>");

    const KartSprite& kart = driveOff(60);

    EXPECT_TRUE(kart.children().front()->children().empty());
    EXPECT_GT(kart.position().x, kPole.x + 200);
}

}  // namespace
}  // namespace torvixer
