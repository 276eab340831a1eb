/*
 * Chooses its texts by DID_ERROR: an error's description with an offer to retry, otherwise a fixed
 * refusal with an offer to try another code.
 */
#include "screens/TorvixerCodeWalletDenied.h"

#include "services/TXServerManager.h"

namespace torvixer {

bool TorvixerCodeWalletDenied::init() {
    if (!AbstractScene::init()) return true;
    addPopupLook("code_wallet_denied.zip");
    translate("menu.code_wallet_denied.", {"success_txt"});
    // A code the player already holds also takes this branch, since the entry screen sets both
    // statics for it.
    if (TXServerManager::DID_ERROR) {
        setText("yourCodesSaved_txt", TXServerManager::LAST_ERROR_DESCRIPTION);
        applyTranslation("addAnother_txt", "menu.code_wallet_denied.tryAgain");
    } else {
        applyTranslation("yourCodesSaved_txt", "error.300007");
        applyTranslation("addAnother_txt", "menu.code_wallet_denied.tryAnother");
    }
    return true;
}

}  // namespace torvixer
