/*
 * Trims the typed code every frame and lets it be submitted once something is typed. doSubmit
 * looks for the code in the player's record first and asks the server only about an unknown one. A
 * refusal leads to the denied screen, a good code is stored and leads to the confirmation, and
 * both replace this scene.
 */
#include "screens/TorvixerCodeWalletEnterCode.h"

#include "core/ui/TXTextField.h"
#include "engine/scene/Director.h"
#include "screens/TorvixerCodeWalletConfirmCode.h"
#include "screens/TorvixerCodeWalletDenied.h"
#include "services/CompetitionInfo.h"
#include "services/TXServerManager.h"
#include "services/TXTracker.h"
#include "services/TXUserManager.h"

namespace torvixer {
namespace {

constexpr Point kFieldPosition{400, 292};

/// Leaves the reason for a refusal in TXServerManager's outcome.
bool isNewAndValid(const std::string& code) {
    if (TXUserManager::sharedManager()->hasCode(code)) {
        TXServerManager::DID_ERROR = true;
        TXServerManager::LAST_ERROR_DESCRIPTION = "CODE HAS ALREADY BEEN ADDED";
        return false;
    }
    // The flag is read after the call, as && goes from left to right, so an error during the check
    // overrules a positive answer.
    return TXServerManager::sharedManager()->cancodeIsValid(code) && !TXServerManager::DID_ERROR;
}

}  // namespace

bool TorvixerCodeWalletEnterCode::init() {
    if (!AbstractScene::init()) return true;
    addPopupLook("code_wallet_enter_code.zip");
    translate("menu.code_wallet_enter_code.", {"enterCode_txt", "yourCodesSaved_txt", "submit_txt"});
    // This static is shared by the text fields, so it is set right before the field is made.
    TXTextField::DEFAULT_TEXT = getText("menu.code_wallet_enter_code.tap");
    codeField = addNew<TXTextField>("code_field");
    codeField->setPosition(kFieldPosition);
    updateEveryFrame();
    // Gives the submit button its proper state without waiting for the first frame.
    update(0);
    return true;
}

void TorvixerCodeWalletEnterCode::update(float /*dt*/) {
    codeField->cutTo(CompetitionInfo::getCodeLimit());
    setSubmitEnabled(!codeField->getString().empty());
}

void TorvixerCodeWalletEnterCode::submitPressed() {
    TXTracker::sharedManager()->trackView("/main_menu/enter_code/submit", "Submit Code");
    doSubmit();
}

void TorvixerCodeWalletEnterCode::doSubmit() {
    const std::string& code = codeField->getString();
    if (code.empty()) return;
    if (!isNewAndValid(code)) {
        Director::shared().replace(makeScene<TorvixerCodeWalletDenied>());
        return;
    }
    // Must come before the confirmation is made, because that scene counts the codes in its init.
    TXUserManager::sharedManager()->addCode(code);
    TXUserManager::sharedManager()->flushIfNecessary();
    Director::shared().replace(makeScene<TorvixerCodeWalletConfirmCode>());
}

}  // namespace torvixer
