/*
 * Shows the pause screen and closes it by popping it off the scene stack, either with a request in
 * LevelUtil::GAME_SHOULD or, when resuming, without touching that value.
 */
#include "menus/TorvixerPauseMenu.h"

#include "core/state/LevelUtil.h"
#include "engine/scene/Director.h"

namespace torvixer {
namespace {

// The request is stored before the pop, so it is in place when the race runs again.
void closeAsking(GameShould request) {
    LevelUtil::GAME_SHOULD = request;
    Director::shared().pop();
}

}  // namespace

bool TorvixerPauseMenu::init() {
    if (!AbstractScene::init()) return true;
    // Forgets a Start press from before the menu opened, which the first update would otherwise
    // take as the wish to resume.
    LevelUtil::BUTTON_START_DOWN = false;
    TextItem::setDefaultFont(MENU_FONT_NAME, 22);
    addBackgroundImage(true);
    useZippedMenu("paused.zip");
    translate("menu.paused.", {"title_txt", "soundFX_txt", "resume_txt", "restart_txt", "exit_txt"});
    swapMuteButtonSprites();
    updateEveryFrame();
    return true;
}

void TorvixerPauseMenu::update(float /*dt*/) {
    if (LevelUtil::takeKey(LevelUtil::BUTTON_START_DOWN)) Director::shared().pop();
}

void TorvixerPauseMenu::onMenuItemPressed(MenuItem& item) {
    const std::string& name = item.name();
    if (name == "resume_btn") {
        Director::shared().pop();
    } else if (name == "restart_btn") {
        closeAsking(GAME_SHOULD_RESTART);
    } else if (name == "exit_btn") {
        closeAsking(GAME_SHOULD_QUIT);
    } else if (name == "sound_btn") {
        // The sound button alone is passed to the base class; names not listed here do nothing.
        AbstractScene::onMenuItemPressed(item);
    }
}

}  // namespace torvixer
