/*
 * Puts the steering question between the menus and the race's loading scene. sceneBeforeRace
 * decides whether the question is needed, and both answers go through choose, which stores the
 * mode and moves on.
 */
#include "menus/TorvixerChooseControls.h"

#include "core/state/TXUserData.h"
#include "menus/TorvixerLoadingScene.h"

namespace torvixer {

ScenePtr TorvixerChooseControls::sceneBeforeRace() {
    return TXUserData::sharedUserData()->getHasChosenControl() ? makeScene<TorvixerLoadingScene>()
                                                               : makeScene<TorvixerChooseControls>();
}

bool TorvixerChooseControls::init() {
    if (!AbstractScene::init()) return true;
    addPopupLook("choose_controls.zip");
    translate("menu.choose_controls.", {"chooseControlsl_txt", "autoSteer_txt", "fullManual_txt",
                                        "controlsInfo2_txt", "controlsInfo6_txt"});
    return true;
}

void TorvixerChooseControls::onMenuItemPressed(MenuItem& item) {
    const std::string& name = item.name();
    // Two button names lead to each mode, so a layout can use either or both.
    if (name == "auto_btn" || name == "auto_btn2") {
        choose(CONTROL_MODE_AUTO_STEER);
    } else if (name == "manual_btn" || name == "manual_btn2") {
        choose(CONTROL_MODE_MANUAL);
    } else {
        AbstractScene::onMenuItemPressed(item);
    }
}

void TorvixerChooseControls::choose(ControlMode mode) {
    // Stored before the loading scene is made, so that scene can already read the new mode.
    TXUserData::sharedUserData()->setControlMode(mode);
    replaceScene(makeScene<TorvixerLoadingScene>());
}

}  // namespace torvixer
