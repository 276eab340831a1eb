// The settings, and the help pages that follow them.

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "engine/draw/Sprite.h"
#include "engine/input/Menu.h"
#include "menus/Fixtures.h"
#include "race/TorvixerEngine.h"
#include "race/kart/KartSprite.h"

namespace torvixer {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class SettingsScreen : public testing::Test {
protected:
    // choose() returns to this same screen, so a test can call it repeatedly and start the race
    // afterwards.
    SettingsScreen() { journey.play("open TorvixerModeSelect"); }

    /// Opens the settings, taps the buttons and leaves.
    void choose(std::initializer_list<const char*> buttons) {
        journey.play("tap settings_btn\nuntil TorvixerSettings 0");
        for (const char* button : buttons) journey.play(fmt::format("tap {}", button));
        journey.play("tap play_btn\nuntil TorvixerModeSelect 0");
    }
    /// Up to just after the green light.
    void startRace() {
        // A new player's first visit to the track selection brings up a gift popup, which the
        // script below does not expect.
        TXUserManager::sharedManager()->setGiftCount(2);
        journey.play(R"(
tap globarra_btn
until TorvixerTrackSelect 30
tap practice_btn
until TorvixerLoadingScene 30
await race_btn
tap race_btn
until TorvixerEngine
step 300)");
    }
    // The finger stays down after the steps have run; lift() it before the same finger is put down
    // elsewhere.
    void hold(int finger, Point where, int frames) {
        journey.play(fmt::format("touch down {} {} {}\nstep {}", finger, where.x, where.y, frames));
    }
    void hold(int finger, const std::string& area, int frames) {
        hold(finger, element(area).box().centre(), frames);
    }
    void lift(int finger) { journey.play(fmt::format("touch up {} 0 0", finger)); }
    static const KartSprite& player() { return *TorvixerEngine::INSTANCE->player(); }

    Journey journey{{.width = 800, .height = 480}};
};

TEST_F(SettingsScreen, AutoSteerIsDrivenWithTheSliderAlone) {
    choose({"autoSteer_btn"});
    startRace();
    // Some 300 steps without a touch leave the kart standing, so this mode does not accelerate by
    // itself.
    EXPECT_LT(player().speed(), 0.1f);

    hold(1, Point{780, 470}, 1500);
    journey.play("expect lap_txt 2/3");
    // Sliding the finger from y 470 up to 10 takes the throttle back without lifting it.
    journey.play("touch move 1 780 10\nstep 120");
    EXPECT_LT(player().speed(), 2);
}

TEST_F(SettingsScreen, AutoThrottleSteersAtTheSidesAndBrakesInTheMiddle) {
    choose({"manualB_btn", "manualA_btn"});
    startRace();
    journey.play("step 30");
    const float speed = player().speed();
    EXPECT_GT(speed, 1);

    const float facing = player().getRotation();
    hold(1, Point{20, 200}, 15);
    lift(1);
    // A turn to the left raises the rotation; a turn to the right, as in the full manual test,
    // lowers it.
    EXPECT_GT(player().getRotation(), facing + 5);

    hold(1, Point{400, 100}, 20);
    EXPECT_LT(player().speed(), speed);
}

TEST_F(SettingsScreen, FullManualTakesAThumbOnEachSide) {
    choose({"manualB_btn"});
    startRace();
    EXPECT_LT(player().speed(), 0.1f);

    hold(1, "accelerate_btn", 50);
    const float facing = player().getRotation();
    hold(2, "right_btn", 15);
    EXPECT_LT(player().getRotation(), facing - 5);

    const float speed = player().speed();
    lift(1);
    // Finger 2 is still on right_btn here; only finger 1 moves from one pedal to the other.
    hold(1, "reverse_btn", 20);
    EXPECT_LT(player().speed(), speed / 2);
}

TEST_F(SettingsScreen, ReportsOnlyWhatDiffersOnLeaving) {
    // The taps end on the settings the visit began with, so nothing is reported although some were
    // changed on the way.
    choose({"autoSteer_btn", "racingLineOff_btn", "settings_btn", "manualA_btn", "racingLineOn_btn"});
    EXPECT_THAT(takeViews(), IsEmpty());

    // Three visits with two, one and two changes give the five views below, in order.
    choose({"manualB_btn", "racingLineOff_btn"});
    choose({"manualA_btn"});
    choose({"autoSteer_btn", "racingLineOn_btn"});
    const std::string page = "/main_menu/settings/set_";
    EXPECT_THAT(takeViews(),
                ElementsAre(page + "full_manual", page + "driving_line_off", page + "auto_throttle",
                            page + "auto_steer", page + "driving_line_on"));
}

TEST_F(SettingsScreen, TheHelpPagesKeepTheSpeakerMuted) {
    // Looks the button up anew at each call, since next_btn brings up another page. The cast
    // throws if the element is not an ImageItem.
    const auto speaker = [] {
        return dynamic_cast<ImageItem&>(*element("sound_btn").node)
            .picture(ImageItem::Look::Normal)
            ->texture();
    };
    choose({"autoSteer_btn"});
    journey.play("tap help_btn");
    const TexturePtr loud = speaker();
    journey.play("tap sound_btn");
    const TexturePtr muted = speaker();
    ASSERT_NE(muted, loud);

    journey.play("tap next_btn");
    EXPECT_EQ(speaker(), muted);
    journey.play("tap sound_btn");
    EXPECT_EQ(speaker(), loud);
}

}  // namespace
}  // namespace torvixer
