/*
 * Shows the rating question and stores the chosen answer in the player record before closing.
 */
#include "menus/TorvixerRatePopup.h"

#include "engine/scene/Director.h"
#include "services/Addresses.h"
#include "services/TXFacebookManager.h"
#include "services/TXUserManager.h"

namespace torvixer {
namespace {

/// The numbers are stored in the player record.
enum class Answer { NotNow = 0, Never = 1, Rated = 2 };

// Writes the answer out at once, so it is kept even if the game is ended right after the popup
// closes.
void closeWith(Answer answer) {
    TXUserManager* record = TXUserManager::sharedManager();
    record->setRateThisApp(static_cast<int>(answer));
    record->flushIfNecessary();
    Director::shared().pop();
}

}  // namespace

bool TorvixerRatePopup::init() {
    if (!AbstractScene::init()) return true;
    addPopupLook("rate_my_app.zip");
    translate("menu.rate_my_app.", {"wouldYou_txt", "ok_txt", "notNow_txt", "never_txt"});
    return true;
}

void TorvixerRatePopup::onMenuItemPressed(MenuItem& item) {
    const std::string& name = item.name();
    if (name == "ok_btn") {
        // Pressing the button counts as rated, whatever happens on the page. The answer is saved
        // first, because opening the address can take the player out of the game.
        closeWith(Answer::Rated);
        TXFacebookManager::navigateToURL(Addresses::current().ratingUrl);
    } else if (name == "notNow_btn") {
        closeWith(Answer::NotNow);
    } else if (name == "never_btn") {
        closeWith(Answer::Never);
    } else if (name == "one") {
        // Closes without storing an answer, so the record keeps the one it had.
        Director::shared().pop();
    } else {
        AbstractScene::onMenuItemPressed(item);
    }
}

}  // namespace torvixer
