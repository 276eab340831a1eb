/*
 * Puts fingers, keys and tilt into a running race and reads the steering, throttle and brake that
 * the kart ends up with. A test calls start for a control scheme, sends input, and then calls
 * inputs, which lets the race take the input in before it reads the kart. Each test runs at
 * content scales 1 and 2 with the same coordinates in points.
 */
#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "support/TestLevel.h"
#include "support/TestRace.h"

namespace torvixer {
namespace {

/// What reaches the kart.
struct Inputs {
    float steering = 0;
    float throttle = 0;
    float brake = 0;

    bool operator==(const Inputs&) const = default;
    // Lets a failed comparison print the three values by name.
    friend std::ostream& operator<<(std::ostream& out, const Inputs& inputs) {
        return out << "steering " << inputs.steering << ", throttle " << inputs.throttle << ", brake "
                   << inputs.brake;
    }
};

/// A window of 800 x 480 points, at either content scale. The right panel is one and a half times its own
/// size.
class Controls : public testing::TestWithParam<int> {
protected:
    Controls() {
        Director::shared().setContentScale(GetParam());
        // The surface is in pixels and grows with the scale, so the window stays 800 x 480 points.
        Director::shared().setSurface(800 * GetParam(), 480 * GetParam());
        Director::shared().setDrawing(false);
        TestLevel::circuit().install();
    }

    // The scheme is stored before the race is built. Starting again replaces the race, so a
    // KartSprite reference from an earlier one must not be used.
    void start(ControlMode mode, ManualControlType type = MANUAL_CONTROL_TYPE_A) {
        LevelUtil::CONTROL_MODE = mode;
        LevelUtil::MANUAL_CONTROL_TYPE = type;
        race.reset();
        race.emplace(GAME_MODE_PRACTICE);
    }

    /// The slider is read one step after it has moved.
    Inputs inputs() const {
        runFrames(2);
        const KartSprite& kart = race->player();
        return {kart.steeringRatio(), kart.throttleRatio(), kart.brakeRatio()};
    }

    static void down(int finger, Point where) { Input::touch(TouchPhase::Began, {finger, where}); }
    static void move(int finger, Point where) { Input::touch(TouchPhase::Moved, {finger, where}); }
    static void up(int finger, Point where = {}) { Input::touch(TouchPhase::Ended, {finger, where}); }

    std::optional<TestRace> race;
};

INSTANTIATE_TEST_SUITE_P(AtScale, Controls, testing::Values(1, 2), testing::PrintToStringParamName());

TEST_P(Controls, WithTheBrakeBarTheThrottleIsAutomaticAndEachHandSteers) {
    start(CONTROL_MODE_MANUAL);
    EXPECT_EQ(inputs(), (Inputs{0, 1, 0}));
    down(1, {20, 400});
    EXPECT_EQ(inputs(), (Inputs{-1, 1, 0}));
    down(2, {780, 30});
    // Both sides are held, so left and right cancel out to 0. The fingers are at very different
    // heights, which makes no difference to steering.
    EXPECT_EQ(inputs(), (Inputs{0, 1, 0}));
    up(1);
    down(3, {400, 30});
    EXPECT_EQ(inputs(), (Inputs{1, 0, 1}));
    up(3);
    EXPECT_EQ(inputs(), (Inputs{1, 1, 0}));
}

TEST_P(Controls, WithPedalButtonsOneHandSteersWhileTheOtherDrives) {
    start(CONTROL_MODE_MANUAL, MANUAL_CONTROL_TYPE_B);
    down(1, {400, 30});
    EXPECT_EQ(inputs(), Inputs{});
    down(2, {75, 30});
    down(3, {725, 30});
    EXPECT_EQ(inputs(), (Inputs{-1, 1, 0}));
    // The fingers slide from one button to the next without lifting: at x 75 the left hand steers
    // left and at 240 right, while the right hand drives at 725 and brakes at 560.
    move(2, {240, 30});
    move(3, {560, 30});
    EXPECT_EQ(inputs(), (Inputs{1, 0, 1}));
}

TEST_P(Controls, TheSliderFollowsTheFingerThatBeganOnItAndSpringsBack) {
    for (const ControlMode mode : {CONTROL_MODE_AUTO_STEER, CONTROL_MODE_TILT}) {
        start(mode);
        down(1, {600, 400});
        // The finger ends up on the slider but began beside it, so it must have no effect.
        move(1, {780, 400});
        EXPECT_EQ(inputs(), Inputs{});
        down(2, {780, 470});
        // Lifting the stray finger must not release the slider, which finger 2 holds.
        up(1);
        EXPECT_EQ(inputs(), (Inputs{0, 1, 0}));
        // Only the height counts once the slider is held, so x may leave it far behind. The factor
        // 1.5 is the scale of the right panel.
        move(2, {100, 1.5f * 102.5f});
        EXPECT_EQ(inputs(), (Inputs{0, 0, 0.5f}));
        up(2);
        EXPECT_EQ(inputs(), Inputs{});
    }
}

TEST_P(Controls, ABrakeHeldWhenTheRaceIsCoveredIsReleased) {
    start(CONTROL_MODE_MANUAL);
    down(1, {400, 30});
    down(2, {400, 470});
    up(2, {400, 470});
    EXPECT_EQ(LevelUtil::GAME_SHOULD, GAME_SHOULD_PAUSE);
    runFrames();

    race->comeBack();

    // Finger 1 has never been lifted, yet the brake is off and the automatic throttle is back.
    EXPECT_EQ(inputs(), (Inputs{0, 1, 0}));
}

TEST_P(Controls, TheKeysDriveInEverySchemeAndTheBrakeWinsOnTheSlider) {
    start(CONTROL_MODE_MANUAL, MANUAL_CONTROL_TYPE_B);
    LevelUtil::BUTTON_LEFT_DOWN = LevelUtil::BUTTON_ACCELERATE_DOWN = LevelUtil::BUTTON_BRAKE_DOWN = true;
    // With pedal buttons, throttle and brake are passed on together. In the schemes below, the
    // brake takes the throttle away.
    EXPECT_EQ(inputs(), (Inputs{-1, 1, 1}));

    for (const ControlMode mode : {CONTROL_MODE_MANUAL, CONTROL_MODE_AUTO_STEER, CONTROL_MODE_TILT}) {
        start(mode);
        const float steering = mode == CONTROL_MODE_MANUAL ? 1 : 0;
        // Set after start, because a new race begins with its keys released: the brake key from
        // the pass before must not show up here.
        LevelUtil::BUTTON_RIGHT_DOWN = LevelUtil::BUTTON_ACCELERATE_DOWN = true;
        EXPECT_EQ(inputs(), (Inputs{steering, 1, 0}));
        LevelUtil::BUTTON_BRAKE_DOWN = true;
        EXPECT_EQ(inputs(), (Inputs{steering, 0, 1}));
    }
}

TEST_P(Controls, TiltSteersOnACurveAndATrembleIsSmoothedAway) {
    start(CONTROL_MODE_TILT);
    Input::tilt(0.03f);
    // The response is weaker near the middle: a tilt of 0.03 gives 0.3 times its value, while 0.1
    // below gives 2.31 times.
    EXPECT_NEAR(inputs().steering, 0.009, 0.001);
    Input::tilt(0.5f);
    EXPECT_EQ(inputs().steering, 1);
    Input::tilt(-0.1f);
    EXPECT_NEAR(inputs().steering, -0.231, 0.001);
}

TEST_P(Controls, UnderAutoSteerTiltMovesTheKartAcrossTheRoad) {
    const auto lineTakenAt = [this](float tilt) {
        start(CONTROL_MODE_AUTO_STEER);
        Input::tilt(tilt);
        LevelUtil::BUTTON_ACCELERATE_DOWN = true;
        // Lap 2 begins at the first crossing of the line, so the kart is measured there, against
        // the middle of the road.
        EXPECT_TRUE(race->runUntil([this] { return race->player().laps() == 2; }));
        return race->player().position().y - TestLevel::kFinishLine.y;
    };

    EXPECT_NEAR(lineTakenAt(0.5f), -90, 15);
    EXPECT_NEAR(lineTakenAt(-0.5f), 90, 15);
}

}  // namespace
}  // namespace torvixer
