/*
 * Shows the confirmation with its translated texts and offers one way on: back and continue both
 * replace this scene with the mode selection, and every other button goes to the base scene.
 */
#include "screens/TorvixerRaceForPrizesThanks.h"

#include "menus/TorvixerModeSelect.h"

namespace torvixer {

bool TorvixerRaceForPrizesThanks::init() {
    if (!AbstractScene::init()) return true;
    addBasicBackground(false);
    useZippedMenu("comp_thanks.zip");
    translate("menu.comp.", {"btitle_txt"});
    translate("menu.comp_thanks.", {"title_txt", "info_txt", "continue_txt"});
    return true;
}

void TorvixerRaceForPrizesThanks::onMenuItemPressed(MenuItem& item) {
    if (item.name() == "back_btn" || item.name() == "continue_btn") {
        replaceScene(makeScene<TorvixerModeSelect>());
    } else {
        AbstractScene::onMenuItemPressed(item);
    }
}

}  // namespace torvixer
