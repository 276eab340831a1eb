/*
 * Fills the popup with a count read while the scene is being made; the entry screen makes it only
 * after addCode has run.
 */
#include "screens/TorvixerCodeWalletConfirmCode.h"

#include "services/TXUserManager.h"

namespace torvixer {

bool TorvixerCodeWalletConfirmCode::init() {
    if (!AbstractScene::init()) return true;
    addPopupLook("code_wallet_confirm_code.zip");
    setText("codeCounter_txt", std::to_string(TXUserManager::sharedManager()->getTotalUnusedCodes()));
    translate("menu.code_wallet_confirm_code.",
              {"success_txt", "youHave_txt", "codes_txt", "yourCodesSaved_txt", "addAnother_txt"});
    return true;
}

}  // namespace torvixer
