/*
 * Sends desktop keys through the keyboard and reads what arrives: the shared button flags in
 * menus, the player's steering and throttle in a race. The keyboard must be asked before a frame
 * runs, which frames() does.
 */
#include "desktop/shell/Keyboard.h"

#include <gtest/gtest.h>

#include "core/state/LevelUtil.h"
#include "engine/input/TextInput.h"
#include "support/TestRace.h"

namespace torvixer {
namespace {

class Keys : public testing::Test {
protected:
    void frames(int count) {
        for (int i = 0; i < count; ++i) {
            keyboard.beforeFrame();
            runFrames();
        }
    }
    // Both events fall between two frames, so a key that were only polled would go unnoticed.
    void tap(Key key) {
        keyboard.press(key);
        keyboard.release(key);
    }
    static Scene& showScreen() {
        Director::shared().push(make<Scene>());
        runFrames();
        return *Director::shared().runningScene();
    }

    Keyboard keyboard;
};

TEST_F(Keys, InAMenuATapWaitsForItsScreenAndNeverReachesTheNextOrPassesATextField) {
    showScreen();
    tap(Key::Up);
    frames(5);
    // Nothing takes the key here, so it stays set until another screen comes up.
    EXPECT_TRUE(LevelUtil::BUTTON_UP_DOWN);
    EXPECT_FALSE(LevelUtil::BUTTON_ACCELERATE_DOWN);

    auto* field = showScreen().addNew<TextInput>("name", "any", 20);
    field->attachKeyboard();
    tap(Key::Space);
    // Enter ends the typing, yet neither key may reach the screen behind the field.
    tap(Key::Enter);
    frames(1);
    EXPECT_FALSE(LevelUtil::BUTTON_UP_DOWN);
    EXPECT_FALSE(LevelUtil::BUTTON_ACCELERATE_DOWN);
    EXPECT_FALSE(field->hasKeyboard());
}

TEST_F(Keys, InARaceATapDrivesForAFrameAndAHeldKeyOutlastsAPause) {
    LevelUtil::MANUAL_CONTROL_TYPE = MANUAL_CONTROL_TYPE_B;
    installBuiltTrack("at1");
    const TestRace race(GAME_MODE_PRACTICE);

    tap(Key::Left);
    frames(1);
    EXPECT_EQ(race.player().steeringRatio(), -1);
    frames(1);
    EXPECT_EQ(race.player().steeringRatio(), 0);

    // The key stays down while another screen covers the race: its flag is off there, and full
    // throttle returns after the pop without a new press.
    keyboard.press(Key::Up);
    tap(Key::Space);
    showScreen();
    frames(2);
    EXPECT_FALSE(LevelUtil::BUTTON_ACCELERATE_DOWN);
    Director::shared().pop();
    frames(2);
    EXPECT_EQ(race.player().throttleRatio(), 1);
    keyboard.release(Key::Up);
    frames(1);
    EXPECT_EQ(race.player().throttleRatio(), 0);
}

TEST_F(Keys, UnderTiltSteeringTheArrowsLeanTheDevice) {
    LevelUtil::CONTROL_MODE = CONTROL_MODE_TILT;
    installBuiltTrack("at1");
    const TestRace race(GAME_MODE_PRACTICE);

    keyboard.press(Key::Right);
    frames(1);
    EXPECT_GT(race.player().steeringRatio(), 0.95);
    keyboard.release(Key::Right);
    frames(1);
    EXPECT_NEAR(race.player().steeringRatio(), 0, 0.001);
}

}  // namespace
}  // namespace torvixer
