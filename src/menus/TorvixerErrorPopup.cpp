/*
 * Shows the description that TXServerManager holds at the moment init runs, so it must be set
 * before the popup is made, and pops the scene on submit_btn.
 */
#include "menus/TorvixerErrorPopup.h"

#include "engine/scene/Director.h"
#include "services/TXServerManager.h"

namespace torvixer {

bool TorvixerErrorPopup::init() {
    if (!AbstractScene::init()) return true;
    addPopupLook("error_popup.zip");
    translate("menu.error_popup.", {"errorTitle_txt", "submit_txt"});
    setText("errorDesc_txt", TXServerManager::LAST_ERROR_DESCRIPTION);
    return true;
}

void TorvixerErrorPopup::onMenuItemPressed(MenuItem& item) {
    if (item.name() == "submit_btn") {
        Director::shared().pop();
    } else {
        AbstractScene::onMenuItemPressed(item);
    }
}

}  // namespace torvixer
