/*
 * Shows the count of unused codes as it stands when the scene is made, and leads to the entry of a
 * new one. Going back pops the wallet, while the submit button replaces it, which keeps the scene
 * stack from growing with each step.
 */
#include "screens/TorvixerCodeWallet.h"

#include "engine/scene/Director.h"
#include "screens/TorvixerCodeWalletEnterCode.h"
#include "services/TXUserManager.h"

namespace torvixer {

bool TorvixerCodeWallet::init() {
    if (!AbstractScene::init()) return true;
    addBasicBackground(true);
    // The wallet brings a back button of its own, which takes over the name.
    setVisible("back_btn", false);
    useZippedMenu("code_wallet.zip");
    setText("btitle_txt", "");
    setText("codeCounter_txt", std::to_string(TXUserManager::sharedManager()->getTotalUnusedCodes()));
    translate("menu.code_wallet.", {"youHave_txt", "codes_txt", "title_txt", "info_txt", "submit_txt"});
    return true;
}

void TorvixerCodeWallet::onMenuItemPressed(MenuItem& item) {
    if (item.name() == "back_btn") {
        Director::shared().pop();
    } else if (item.name() == "submit_btn") {
        Director::shared().replace(makeScene<TorvixerCodeWalletEnterCode>());
    } else {
        AbstractScene::onMenuItemPressed(item);
    }
}

}  // namespace torvixer
