/*
 * Checks the pieces a kart is put together from without running a race: upgrade figures, the
 * stacked look and its colours, target times, lap flags and the states of the engine sound. Each
 * test feeds a piece a run of inputs and compares the results with worked figures. The
 * optimisation level and the kart variant are statics shared by the whole program, so a test sets
 * them before it relies on them.
 */
#include <gmock/gmock.h>

#include "core/state/LevelUtil.h"
#include "race/kart/AbstractKartSprite.h"
#include "race/kart/EngineSound.h"
#include "race/kart/KartDefinition.h"
#include "race/kart/LapFlags.h"
#include "race/kart/TargetTimes.h"

namespace torvixer {
namespace {

TEST(KartDefinition, UpgradeLevelsDoNotAddUpAndAnUnknownOneIsTheBase) {
    StandardKartDefinition kart;
    EXPECT_EQ(kart.topSpeed(), 0);

    // A level replaces the one before it: 1 after 2 gives 9, not 19. Until the first call the top
    // speed is 0.
    kart.applyUpgrade(2);
    EXPECT_EQ(kart.topSpeed(), 10);
    kart.applyUpgrade(1);
    EXPECT_EQ(kart.topSpeed(), 9);
    EXPECT_EQ(kart.turningCircleSpeed(), 3.6f);
    EXPECT_THAT(kart.statBars, testing::Pointwise(testing::FloatEq(), {0.4f, 0.2f, 0.2f, 0.4f}));
    kart.applyUpgrade(4);
    EXPECT_EQ(kart.turningCircleSpeed(), 1.8f);

    EXPECT_EQ(AbstractKartDefinition::forKart(4, 0), nullptr);
}

TEST(KartLook, AJumpLiftsTheSlicesOffTheShadowAndLessDetailDropsEveryOther) {
    const auto kart = make<AbstractKartSprite>();
    const Node& batch = *kart->children().front();
    const auto heightOf = [&](int layer) {
        return batch.position().y + batch.children()[layer]->position().y;
    };
    ASSERT_EQ(batch.children().size(), 18);
    EXPECT_FLOAT_EQ(batch.scaleY(), 0.775f);

    LevelUtil::OPTIMISATION_LEVEL = 2;
    kart->setJumpAmount(10);
    kart->setRotation(30);

    // Slices stand 2 apart and the jump is added from layer 3 up: layer 2 is at 2, layer 3 at 4 +
    // 10 = 14, layer 17 at 32 + 10 = 42.
    EXPECT_EQ(heightOf(2), 2);
    EXPECT_EQ(heightOf(3), 14);
    EXPECT_EQ(heightOf(17), 42);
    EXPECT_TRUE(batch.children()[2]->isVisible());
    EXPECT_FALSE(batch.children()[16]->isVisible());
    EXPECT_TRUE(batch.children()[17]->isVisible());
    // The slices turn, not the kart node: 30 becomes -(30 + 90) = -120 on a slice, while the
    // node's own transform keeps b at 0.
    EXPECT_EQ(batch.children()[17]->getRotation(), -120);
    EXPECT_EQ(kart->toParent().b, 0);
}

TEST(KartLook, ColoursGoRoundAndComputerDriversGetNoCustomOne) {
    const struct {
        void (*change)();
        int from;
        int to;
    } changes[] = {{AbstractKartSprite::nextVariant, 12, 1},
                   {AbstractKartSprite::prevVariant, 1, 12},
                   {AbstractKartSprite::nextNonSpecialVariant, 6, 7},
                   {AbstractKartSprite::nextNonSpecialVariant, 7, 1},
                   {AbstractKartSprite::nextNonSpecialVariant, 10, 1}};
    // The non-special step runs from 1 to 7, so from 7, or from a higher variant such as 10, it
    // goes back to 1.
    for (const auto& [change, from, to] : changes) {
        AbstractKartSprite::VARIANT = from;
        change();
        EXPECT_EQ(AbstractKartSprite::VARIANT, to) << from;
    }
}

TEST(TargetTimes, FollowTheReferenceRacesTheLevelAndTheTrack) {
    constexpr float kReference = 8111.308f;
    EXPECT_EQ(targetTimesFor(1, 0, "at1", kReference)[74], 4317);
    EXPECT_EQ(targetTimesFor(1, 1, "at1", kReference)[24], 1382);
    // Entry 14 lies a third of the way from 707 to entry 24: (1382 - 707) / 3 = 225, which makes
    // 932.
    EXPECT_EQ(targetTimesFor(1, 1, "at1", kReference)[14], 707 + (1382 - 707) / 3);
    EXPECT_EQ(targetTimesFor(3, 0.5f, "at1", 2 * kReference)[24], 885 + 1263);
    EXPECT_EQ(targetTimesFor(1, 1, "de2", kReference)[24], 1451);
    EXPECT_EQ(targetTimesFor(2, 0, "ua2", kReference)[24], 1274);
}

TEST(LapFlags, TellTheStoryOfThreeLaps) {
    const struct {
        std::vector<int> positions;
        bool ledEveryLap, wonLapFromSixth, lostLeadOnFinalLap, neverLedBeforeWin;
    } stories[] = {{{1, 1, 1}, true, true, false, false},
                   {{3, 1, 2}, false, false, true, false},
                   {{4, 2, 1}, false, false, false, true},
                   {{5, 6, 1}, false, true, false, true},
                   {{2, 2, 2}, false, false, false, false}};
    for (const auto& story : stories) {
        SCOPED_TRACE(testing::PrintToString(story.positions));
        LapFlags flags;
        // Laps count from 1 and are noted in order, because the flags look back at earlier ones.
        // 5, 6, 1 wins from sixth, and winning the very first lap counts as that too. 2, 2, 2
        // never leads, but without a win neverLedBeforeWin stays false.
        for (int lap = 1; lap <= 3; ++lap) flags.noteLapEnd(lap, 3, story.positions[lap - 1]);
        EXPECT_EQ(flags.ledEveryLap, story.ledEveryLap);
        EXPECT_EQ(flags.wonLapFromSixth, story.wonLapFromSixth);
        EXPECT_EQ(flags.lostLeadOnFinalLap, story.lostLeadOnFinalLap);
        EXPECT_EQ(flags.neverLedBeforeWin, story.neverLedBeforeWin);
    }
}

TEST(EngineSound, FollowsTheThrottleTheCorneringAndTheBoost) {
    using enum EngineSound::State;
    // One sound lives through all the calls, so each expectation builds on the steps before it:
    // after 78 steps of throttle it is still speeding up, after 81 it is at speed.
    EngineSound sound;
    const auto after = [&](int steps, float throttle, float turn = 0) {
        for (int step = 0; step < steps; ++step) sound.update(1.f / 60, throttle, turn);
        return sound.state();
    };

    EXPECT_EQ(after(1, 1), Idle);
    EXPECT_EQ(after(77, 1), SpeedingUp);
    EXPECT_EQ(after(3, 1), AtSpeed);
    // Cornering needs about half a second of unbroken turning. The single straight step starts the
    // count again, so the next 28 steps are too few and only 28 + 3 in a row get there.
    EXPECT_EQ(after(28, 1, -1), AtSpeed);
    EXPECT_EQ(after(1, 1), AtSpeed);
    EXPECT_EQ(after(28, 1, -1), AtSpeed);
    EXPECT_EQ(after(3, 1, -1), Cornering);
    EXPECT_EQ(after(11, 1), AtSpeed);
    EXPECT_EQ(after(77, 0), SlowingDown);
    EXPECT_EQ(after(3, 0), Idle);
    sound.boost();
    EXPECT_EQ(after(268, 0), Boost);
    EXPECT_EQ(after(3, 1), AtSpeed);
}

}  // namespace
}  // namespace torvixer
