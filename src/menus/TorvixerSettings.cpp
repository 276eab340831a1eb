/*
 * Builds the settings page and turns each press into a change of the player's preferences. A
 * choice goes to TXUserData, and updateButtons then sets the buttons again from the values in
 * LevelUtil. When the page is left, those values are compared with the ones copied as it was
 * constructed, and what differs is sent to the tracker.
 */
#include "menus/TorvixerSettings.h"

#include <fmt/core.h>

#include "core/state/TXUserData.h"
#include "engine/scene/Director.h"
#include "services/TXGameCenterManager.h"
#include "services/TXTracker.h"

namespace torvixer {
namespace {

/// A name and a description for each of the three schemes.
constexpr int kControlsInfoTexts = 6;

void report(const std::string& page, const std::string& title) {
    TXTracker::sharedManager()->trackView("/main_menu/settings/" + page, title);
}

}  // namespace

bool TorvixerSettings::init() {
    if (!AbstractScene::init()) return true;
    addBackground();
    useZippedMenu("settings_menu.zip");
    const std::string prefix = "menu.settings_menu.";
    applyTranslation("btitle_txt", prefix + "title_txt");
    translate(prefix, {"controls_txt", "racingLine_txt", "on_txt", "off_txt", "save_txt"});
    // These texts are set one by one because they are shown in capitals. For number 1 the item is
    // controlsInfo1_txt and its key is menu.settings_menu.controlsInfo1_txt.
    for (int number = 1; number <= kControlsInfoTexts; ++number) {
        const std::string name = fmt::format("controlsInfo{}_txt", number);
        setText(name, toUpperCase(getText(prefix + name)));
    }
    updateButtons();
    return true;
}

// The type matters only in manual mode. With manual and type A, manualA_btn is disabled while
// manualB_btn and autoSteer_btn can be pressed; under auto steer both manual buttons can be
// pressed, whichever type is remembered.
void TorvixerSettings::updateButtons() {
    const bool manual = LevelUtil::CONTROL_MODE == CONTROL_MODE_MANUAL;
    const bool typeA = LevelUtil::MANUAL_CONTROL_TYPE == MANUAL_CONTROL_TYPE_A;
    setEnabled("autoSteer_btn", manual);
    setEnabled("manualA_btn", !manual || !typeA);
    setEnabled("manualB_btn", !manual || typeA);
    setEnabled("racingLineOn_btn", !LevelUtil::DRIVING_LINE);
    setEnabled("racingLineOff_btn", LevelUtil::DRIVING_LINE);
}

void TorvixerSettings::onMenuItemPressed(MenuItem& item) {
    const std::string& name = item.name();
    if (name == "settings_btn") return;

    TXUserData* preferences = TXUserData::sharedUserData();
    if (name == "gameCenter_btn") {
        TXGameCenterManager::sharedManager()->showAchievements();
    } else if (name == "raceNow_btn" || name == "back_btn" || name == "play_btn") {
        Director::shared().pop();
    } else if (name == "racingLineOn_btn" || name == "racingLineOff_btn") {
        preferences->setDrivingLine(name == "racingLineOn_btn");
    } else if (name == "autoSteer_btn") {
        preferences->setControlMode(CONTROL_MODE_AUTO_STEER);
    } else if (name == "manualA_btn" || name == "manualB_btn") {
        // Both values are needed: a press on manualB_btn under auto steer has to change the mode
        // as well as the type.
        preferences->setControlMode(CONTROL_MODE_MANUAL);
        preferences->setManualControlType(name == "manualA_btn" ? MANUAL_CONTROL_TYPE_A
                                                                : MANUAL_CONTROL_TYPE_B);
    }
    updateButtons();
    AbstractScene::onMenuItemPressed(item);
}

void TorvixerSettings::leaving() {
    reportControls();
    reportDrivingLine();
    AbstractScene::leaving();
}

// Only the state on leaving counts, so going from type A to B and back sends nothing.
void TorvixerSettings::reportControls() const {
    const ManualControlType type = LevelUtil::MANUAL_CONTROL_TYPE;
    if (LevelUtil::CONTROL_MODE == initialControlMode && type == initialManualType) return;
    if (LevelUtil::CONTROL_MODE == CONTROL_MODE_AUTO_STEER) {
        report("set_auto_steer", "Set Auto Steer");
    } else if (type == MANUAL_CONTROL_TYPE_A) {
        report("set_auto_throttle", "Set Auto Throttle");
    } else {
        report("set_full_manual", "Set Full Manual");
    }
}

void TorvixerSettings::reportDrivingLine() const {
    if (LevelUtil::DRIVING_LINE == initialDrivingLine) return;
    if (LevelUtil::DRIVING_LINE) {
        report("set_driving_line_on", "Set Driving Line On");
    } else {
        report("set_driving_line_off", "Set Driving Line Off");
    }
}

}  // namespace torvixer
