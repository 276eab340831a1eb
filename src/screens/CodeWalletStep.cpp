/*
 * Handles the buttons shared by the screens that follow the code wallet. Moving between them
 * replaces the top scene, so the stack does not grow and a single pop on "close_btn" leaves the
 * wallet altogether.
 */
#include "screens/CodeWalletStep.h"

#include "engine/scene/Director.h"
#include "screens/TorvixerCodeWallet.h"
#include "screens/TorvixerCodeWalletEnterCode.h"

namespace torvixer {

void CodeWalletStep::onMenuItemPressed(MenuItem& item) {
    if (item.name() == "back_btn") {
        Director::shared().replace(makeScene<TorvixerCodeWallet>());
    } else if (item.name() == "close_btn") {
        Director::shared().pop();
    } else if (item.name() == "submit_btn") {
        // Virtual, so a screen can change what submitting does and keep the other buttons.
        submitPressed();
    } else {
        AbstractScene::onMenuItemPressed(item);
    }
}

void CodeWalletStep::submitPressed() {
    Director::shared().replace(makeScene<TorvixerCodeWalletEnterCode>());
}

}  // namespace torvixer
