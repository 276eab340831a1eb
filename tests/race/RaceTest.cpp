/*
 * Runs whole races frame by frame and checks what they leave behind: lap times, prizes,
 * achievements, sound, cached pictures and the head-up display. LevelUtil carries the traffic both
 * ways, since tests write settings, keys and requests into its static fields and read the STAT_
 * results from them. Settings come before the TestRace is built and keys after it. Times are
 * counted in steps, and hundredthsOf turns them into what the player sees.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include <algorithm>
#include <set>

#include "core/data/NumberUtil.h"
#include "core/state/TXAudioManager.h"
#include "engine/audio/Audio.h"
#include "engine/draw/BitmapLabel.h"
#include "engine/draw/Label.h"
#include "engine/draw/Sprite.h"
#include "engine/draw/TextureCache.h"
#include "engine/io/Device.h"
#include "race/RaceResults.h"
#include "race/RaceUnits.h"
#include "services/Achievements.h"
#include "services/TXUserManager.h"
#include "support/TestFiles.h"
#include "support/TestLevel.h"
#include "support/TestRace.h"

namespace torvixer {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::EndsWith;

// The level and the control mode are in place before a test body builds its race. Under auto steer
// the throttle key is enough to get a kart round the circuit.
class Race : public testing::Test {
protected:
    Race() {
        TestLevel::circuit().install();
        LevelUtil::CONTROL_MODE = CONTROL_MODE_AUTO_STEER;
    }

    static void floorIt() { LevelUtil::BUTTON_ACCELERATE_DOWN = true; }

    /// Of every kart, in a career race at full throttle.
    static std::vector<int> lapTimesOfACareerRace(const std::function<void()>& beforeEachFrame,
                                                  std::uint64_t seed = 1) {
        // The seed is the source of variation between two such races, so equal seeds must give
        // equal times.
        const TestRace race(GAME_MODE_GLOBARRA, seed);
        floorIt();
        // EXPECT and not ASSERT, because a fatal assertion cannot be used in a function that
        // returns a value.
        EXPECT_TRUE(race.runUntil([&] {
            beforeEachFrame();
            return race.player().stopped();
        }));
        std::vector<int> times;
        for (const KartSprite* kart : race->karts())
            times.insert(times.end(), {kart->lapTime(1), kart->lapTime(2)});
        return times;
    }
};

class CareerRace : public Race, public testing::WithParamInterface<int> {};

/// The pictures of the sprites that are shown, at or below `node`.
void collectShownPictures(const Node& node, std::set<const Texture*>& pictures) {
    // A hidden node ends the descent, so visible children below it do not count as shown.
    if (!node.isVisible()) return;
    if (const auto* sprite = dynamic_cast<const Sprite*>(&node)) pictures.insert(sprite->texture().get());
    for (const auto& child : node.children()) collectShownPictures(*child, pictures);
}

TEST_P(CareerRace, RunsFromTheLightsToItsResults) {
    LevelUtil::KART_TYPE = GetParam();
    const TestRace race(GAME_MODE_GLOBARRA);
    floorIt();

    ASSERT_TRUE(race.runUntil([&] { return race.player().stopped(); }));
    // Taken at the moment the player stops. The race then runs on for 239 more steps before it
    // ends, so reading it later would give another number.
    const unsigned finishStep = race->stepCount();
    ASSERT_TRUE(race.runToTheEnd());

    const KartSprite& player = race.player();
    EXPECT_EQ(race->stepCount(), finishStep + 239);
    EXPECT_TRUE(LevelUtil::DID_FINISH_RACE);
    EXPECT_EQ(LevelUtil::STAT_LAST_POSITION, player.finishPosition());
    EXPECT_EQ(LevelUtil::STAT_LAST_CREDITS, prizeForPosition(player.finishPosition()).credits);
    EXPECT_EQ(LevelUtil::STAT_LAST_RACE_TIME, hundredthsOf(static_cast<int>(finishStep)));
    // The 300 steps are the player's wait on the grid, which no lap time includes. The race time
    // checked above does include them.
    EXPECT_EQ(player.lapTime(1) + player.lapTime(2) + player.lapTime(3) + 300, finishStep);
    EXPECT_EQ(LevelUtil::STAT_LAST_BEST_LAP,
              std::min({LevelUtil::STAT_LAST_LAP1, LevelUtil::STAT_LAST_LAP2, LevelUtil::STAT_LAST_LAP3}));
    EXPECT_THAT(LevelUtil::STAT_ACHIEVEMENTS, Contains(Achievements::TrainingWheels));
    for (const KartSprite* kart : race->karts()) EXPECT_GE(kart->laps(), 2);
}

INSTANTIATE_TEST_SUITE_P(EveryKartClass, CareerRace, testing::Values(1, 2, 3));

TEST_F(Race, DoesNotAwardAnAchievementThatThePlayerHolds) {
    // The achievement has to be held before the race ends, when the earned ones are listed.
    // Without this line the same race would list it, as the career test shows.
    TXUserManager::sharedManager()->addAchievement(Achievements::TrainingWheels);
    const TestRace race(GAME_MODE_GLOBARRA);
    floorIt();

    ASSERT_TRUE(race.runToTheEnd());

    EXPECT_THAT(LevelUtil::STAT_ACHIEVEMENTS, testing::Not(Contains(Achievements::TrainingWheels)));
}

TEST_F(Race, ReleasesTheGridFromThePoleBackwardsAtTheGreenLight) {
    const TestRace race(GAME_MODE_GLOBARRA);
    std::vector<unsigned> firstSteps(6);
    std::vector<float> skills;
    for (const KartSprite* kart : race->karts()) skills.push_back(kart->ai());

    for (int frame = 0; frame < 310; ++frame) {
        runFrames();
        for (std::size_t kart = 0; kart < 6; ++kart) {
            // A lap time of 1 marks the first step that a kart is allowed to drive. It is seen for
            // one frame, so the karts are checked after each single frame.
            if (race->karts()[kart]->currentLapTime() == 1) firstSteps[kart] = race->stepCount();
        }
    }

    // Index 0 is the player, who goes last at step 301 after 300 steps of waiting. The last kart
    // in the list goes first at 241, the next ones follow 10 steps apart, and the player comes 20
    // steps after the kart before him.
    EXPECT_THAT(firstSteps, ElementsAre(301, 281, 271, 261, 251, 241));
    EXPECT_THAT(skills,
                testing::Pointwise(testing::FloatEq(), {0.f, 0.15f, 0.2875f, 0.525f, 0.7625f, 0.95f}));
}

TEST_F(Race, TakesTheSameStepsAtHalfTheFrameRateAndInLessDetail) {
    const auto atSixty = lapTimesOfACareerRace([] {});
    // Set again before each frame, because a race adjusts the frame rate and the detail itself
    // according to how long its frames take.
    const auto atThirty = lapTimesOfACareerRace([] {
        LevelUtil::TARGET_FRAMERATE = 30;
        LevelUtil::OPTIMISATION_LEVEL = 8;
        Director::shared().setFrameInterval(1.0 / 30);
    });

    EXPECT_EQ(atThirty, atSixty);
    // Another seed has to change the times; otherwise the equality above would prove nothing.
    EXPECT_NE(lapTimesOfACareerRace([] {}, 2), atSixty);
}

TEST_F(Race, EachKindHasItsOwnLapsFieldAndResults) {
    const struct {
        GameMode mode;
        int laps;
        std::size_t karts;
        int credits;
        bool countsAsFinished;
    } kinds[] = {{GAME_MODE_PRACTICE, 3, 1, 100, true},
                 {GAME_MODE_RACE_FOR_PRIZES, 1, 1, 100, true},
                 {GAME_MODE_VERSUS, 5, 2, 0, true},
                 {GAME_MODE_AI_TEST, 3, 1, 0, false}};
    for (const auto& kind : kinds) {
        SCOPED_TRACE(kind.mode);
        const TestRace race(kind.mode);
        floorIt();

        ASSERT_TRUE(race.runToTheEnd());

        // The lap counter names the lap being driven, so it ends one past the last lap: 4 after a
        // race of three.
        EXPECT_EQ(race.player().laps(), kind.laps + 1);
        EXPECT_EQ(race->karts().size(), kind.karts);
        EXPECT_EQ(LevelUtil::STAT_LAST_CREDITS, kind.credits);
        EXPECT_EQ(LevelUtil::DID_FINISH_RACE, kind.countsAsFinished);
        EXPECT_EQ(LevelUtil::STAT_LAST_POSITION, 0);
        EXPECT_EQ(LevelUtil::STAT_NUM_ACHIEVEMENTS, 0);
    }
}

TEST_F(Race, LetsGoOfThePicturesThatItWillNotShow) {
    // The result is weak, so the cache and the nodes that show a picture are its only owners, and
    // expiry tells that they have all let go.
    const auto cache = [](const std::string& key) -> std::weak_ptr<Texture> {
        return TextureCache::shared().addFromArchive(key, toBytes(makePng(4, 4)), "", key);
    };
    // What the screen before left in the cache, and a tile in every place of the map.
    const std::weak_ptr<Texture> leftOver = cache("leftOver.png");
    LevelUtil::CURRENT_ARTWORK_NAME = "Art";
    LevelUtil::IMAGE_TYPE = "png";
    std::vector<std::weak_ptr<Texture>> tiles;
    for (int row = 0; row <= 12; ++row) {
        for (int column = 0; column <= 12; ++column)
            tiles.push_back(cache(fmt::format("Art_r{}_c{}.png", row, column)));
    }
    // Building the race drops the left-over picture but keeps all 169 tiles, since none of them
    // has been ruled out yet.
    const TestRace race(GAME_MODE_GLOBARRA);
    EXPECT_TRUE(leftOver.expired());
    EXPECT_TRUE(std::ranges::none_of(tiles, &std::weak_ptr<Texture>::expired));
    floorIt();

    ASSERT_TRUE(race.runToTheEnd());
    std::set<const Texture*> shown;
    collectShownPictures(*race.operator->(), shown);
    std::size_t kept = 0;
    for (const std::weak_ptr<Texture>& tile : tiles) {
        // The lock keeps the picture alive during the check, so its address can be compared with
        // those of the shown sprites.
        if (const TexturePtr picture = tile.lock()) {
            EXPECT_TRUE(shown.contains(picture.get()));
            ++kept;
        }
    }
    EXPECT_GT(kept, 0);
    // 169 / 4 is 42 in whole numbers, so at most 41 tiles may remain.
    EXPECT_LT(kept, tiles.size() / 4);
}

TEST_F(Race, ForPrizesStartsTheClockAtTheLine) {
    const TestRace race(GAME_MODE_RACE_FOR_PRIZES);
    floorIt();

    ASSERT_TRUE(race.runUntil([&] { return race.player().currentLapTime() > 0; }));

    // The kart starts behind the line and drives towards +x, so a larger x at the first counted
    // step means that the clock waited for the crossing.
    EXPECT_GT(race.player().position().x, TestLevel::kFinishLine.x);
}

TEST_F(Race, TheComputerTestRunsFastForward) {
    LevelUtil::AI_TEST_FAST_FORWARD_FACTOR = 2.5f;
    const TestRace race(GAME_MODE_AI_TEST);

    runFrames(10);

    // Ten frames at a factor of 2.5 give 30 steps and not 25: a frame runs whole steps, three of
    // them here.
    EXPECT_EQ(race->stepCount(), 30);
}

TEST_F(Race, QuittingBeforeALapEndsStoresNoBestLapAndEarnsNothing) {
    // Sound is enabled before the race is built, so that its music and volume can be checked.
    TXAudioManager::sharedManager()->enable();
    const TestRace race(GAME_MODE_GLOBARRA);
    EXPECT_THAT(Audio::currentMusic(), EndsWith("/at.mp3"));
    EXPECT_FLOAT_EQ(Audio::musicVolume(), 0.8f);
    runFrames(400);

    LevelUtil::GAME_SHOULD = GAME_SHOULD_QUIT;
    runFrames();
    Director::shared().clear();

    // A race that was quit is complete but not finished. The player never touched the throttle,
    // which leaves him sixth of six.
    EXPECT_TRUE(race->isRaceComplete());
    EXPECT_FALSE(LevelUtil::DID_FINISH_RACE);
    EXPECT_EQ(LevelUtil::STAT_LAST_BEST_LAP, 0);
    EXPECT_EQ(LevelUtil::STAT_LAST_POSITION, 6);
    EXPECT_EQ(LevelUtil::STAT_NUM_ACHIEVEMENTS, 0);
    EXPECT_EQ(Audio::currentMusic(), "MENU.mp3");
    EXPECT_FALSE(Device::keepsAwake());
}

TEST_F(Race, ARestartStopsItSilentlyAndStaysRequestedUntilTheNextRace) {
    TXAudioManager::sharedManager()->enable();
    {
        const TestRace race(GAME_MODE_GLOBARRA);
        runFrames(400);
        LevelUtil::GAME_SHOULD = GAME_SHOULD_RESTART;
        runFrames(3);
        // The three frames after the request add no step to the 400.
        EXPECT_EQ(race->stepCount(), 400);
        EXPECT_FALSE(race->isRaceComplete());
    }
    // The block has destroyed the first race by now. The request outlives it, and it is the
    // construction of the next race that clears it and turns the effects up again.
    EXPECT_EQ(TorvixerEngine::INSTANCE, nullptr);
    EXPECT_EQ(Audio::effectsVolume(), 0);
    EXPECT_EQ(LevelUtil::GAME_SHOULD, GAME_SHOULD_RESTART);

    const TestRace next(GAME_MODE_GLOBARRA);
    EXPECT_EQ(LevelUtil::GAME_SHOULD, GAME_SHOULD_NONE);
    EXPECT_EQ(Audio::effectsVolume(), 1);
}

TEST_F(Race, TheStartKeyPausesOnceAndKeysAreReleasedOnReturn) {
    const TestRace race(GAME_MODE_PRACTICE);
    floorIt();

    LevelUtil::BUTTON_START_DOWN = true;
    runFrames(2);
    // The first frame takes a step and acts on the key; the second takes none, because the race is
    // already paused.
    EXPECT_EQ(race->stepCount(), 1);
    race.comeBack();

    // The keys are cleared on return even though the test never let go of them. A start key still
    // counted as down would pause the race again at once.
    EXPECT_EQ(LevelUtil::GAME_SHOULD, GAME_SHOULD_NONE);
    EXPECT_FALSE(LevelUtil::BUTTON_START_DOWN);
    EXPECT_FALSE(LevelUtil::BUTTON_ACCELERATE_DOWN);
    EXPECT_TRUE(Device::keepsAwake());
}

TEST_F(Race, TheHudSlidesInAndListsTheLastThreeLapsNewestFirst) {
    const TestRace race(GAME_MODE_VERSUS);
    const auto text = [&](const char* name) { return dynamic_cast<Label&>(race.find(name)).text(); };
    const auto timeOfLap = [&](int lap) {
        // The last time that the running clock showed.
        return NumberUtil::formatTimeScore(hundredthsOf(race.player().lapTime(lap) - 1));
    };
    floorIt();
    runFrames(59);
    // After 59 frames the label is still left of the window, but its text is already set.
    EXPECT_LT(race.find("lap_txt").windowBox().centre().x, 0);
    EXPECT_EQ(text("lap_txt"), "1/5");

    ASSERT_TRUE(race.runUntil([&] { return race.player().stopped(); }));

    EXPECT_GT(race.find("lap_txt").windowBox().x, 0);
    // The label stays at the last lap, although the counter itself has gone on to 6.
    EXPECT_EQ(text("lap_txt"), "5/5");
    EXPECT_EQ(text("position_txt"), std::to_string(race.player().finishPosition()));
    EXPECT_THAT((std::vector{text("lapTime1_txt"), text("lapTime2_txt"), text("lapTime3_txt")}),
                ElementsAre(timeOfLap(5), timeOfLap(4), timeOfLap(3)));
    EXPECT_EQ(dynamic_cast<BitmapLabel&>(race.find("speed_txt")).text(),
              std::to_string(std::lround(race.player().speed() * 6)));
}

TEST_F(Race, SlowFramesCostDetailAndThenFrameRateUntilTheyAreFastAgain) {
    // Stands in for slow work by moving the clock on during each update. 0.02 seconds is more than
    // the 1/60 that a frame may take at the full rate.
    struct Load : Node {
        double seconds = 0.02;
        void update(float) override { Clock::advance(seconds); }
    };
    const TestRace race(GAME_MODE_GLOBARRA);
    Load* const load = race->addNew<Load>();
    load->startUpdates();

    // The change comes with frame 62 and not before, so both sides of that limit are checked.
    runFrames(61);
    EXPECT_EQ(LevelUtil::TARGET_FRAMERATE, 60);
    runFrames();
    EXPECT_EQ(LevelUtil::TARGET_FRAMERATE, 30);
    EXPECT_EQ(LevelUtil::OPTIMISATION_LEVEL, -1);
    runFrames(60);
    EXPECT_EQ(LevelUtil::OPTIMISATION_LEVEL, 0);
    // One level took 60 frames, so the eight from 0 to 8 would need 480. After 1200 the value
    // shows that 8 is the ceiling.
    runFrames(1200);
    EXPECT_EQ(LevelUtil::OPTIMISATION_LEVEL, 8);

    load->seconds = 0;
    // Recovery takes longer than the way down: 120 fast frames change nothing, and the next one
    // restores the full rate.
    runFrames(120);
    EXPECT_DOUBLE_EQ(Director::shared().frameInterval(), 1.0 / 30);
    runFrames();
    EXPECT_DOUBLE_EQ(Director::shared().frameInterval(), 1.0 / 60);
}

}  // namespace
}  // namespace torvixer
