/*
 * Builds the help anew for each page: turnTo limits the page number, then updatePage clears the
 * screen and loads the look for the control mode in use. Auto-steer has one archive per page,
 * while the manual look ignores the page number.
 */
#include "menus/TorvixerHowToPlay.h"

#include <fmt/core.h>

#include <algorithm>

#include "core/state/LevelUtil.h"
#include "engine/scene/Director.h"

namespace torvixer {
namespace {

constexpr int kPages = 3;

}  // namespace

bool TorvixerHowToPlay::init() {
    if (AbstractScene::init()) updatePage();
    return true;
}

void TorvixerHowToPlay::updatePage() {
    // Has to come first, or the new page would be laid over the old one.
    clearScreen();
    if (LevelUtil::CONTROL_MODE == CONTROL_MODE_AUTO_STEER) {
        addAutoSteerPage();
    } else {
        addManualPage();
    }
    translate("menu.how_to_play.", {"howToPlay_txt"});
    setPagingEnabled("prev_btn", page > 1);
    setPagingEnabled("next_btn", page < kPages);
}

void TorvixerHowToPlay::addAutoSteerPage() {
    addPopupLook(fmt::format("how_to_play_{}.zip", page));
    translate("menu.how_to_play.",
              {"racingLine_txt", "racingLineDescription_txt", "acceleration_txt",
               "accelerationDescription_txt", "steerYourDrifts_txt", "driftDescription_txt"});
}

void TorvixerHowToPlay::addManualPage() {
    addPopupLook("how_to_play_manual.zip");
    translate("menu.how_to_play_manual.",
              {"manualA_txt", "steerA_txt", "autoAccelerate_txt", "middleBrake_txt", "manualB_txt",
               "steerB_txt", "arrowAccelerate_txt", "downBrake_txt"});
}

void TorvixerHowToPlay::turnTo(int newPage) {
    // Stepping on from page 3 asks for 4 and gets 3, so the archive name built from the page stays
    // valid.
    page = std::clamp(newPage, 1, kPages);
    updatePage();
}

void TorvixerHowToPlay::onMenuItemPressed(MenuItem& item) {
    // A page turn clears the screen and may take the pressed item with it, so neither name nor
    // item should be read after turnTo.
    const std::string& name = item.name();
    if (name == "prev_btn") {
        turnTo(page - 1);
    } else if (name == "next_btn") {
        turnTo(page + 1);
    } else if (name == "close_btn" || name == "back_btn") {
        Director::shared().pop();
    } else {
        AbstractScene::onMenuItemPressed(item);
    }
}

}  // namespace torvixer
