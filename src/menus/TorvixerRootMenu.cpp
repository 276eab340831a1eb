/*
 * Builds the start page and keeps its login area and message badge in step with the services
 * behind them. The login area is refreshed at setup and after a logout, while the badge is
 * refreshed in every frame. Appearing and leaving switch the music between two volumes, and
 * appearing also reports the player's choice of controls once. The play button and the advance key
 * both lead to the mode select.
 */
#include "menus/TorvixerRootMenu.h"

#include "core/state/LevelUtil.h"
#include "core/state/TXAudioManager.h"
#include "core/state/TXUserData.h"
#include "menus/TorvixerModeSelect.h"
#include "services/TXFacebookManager.h"
#include "services/TXGameCenterManager.h"
#include "services/TXTracker.h"

namespace torvixer {
namespace {

constexpr const char* kLogos = "imgStartPageLogos.png";
constexpr const char* kReportedControls = "reported_controls";
constexpr float kStartPageMusicVolume = 1;
constexpr float kMenuMusicVolume = 0.6f;

// The manual type counts only when the mode is not auto steer, so the mode is tested first. Of the
// manual types, A is reported as auto throttle and the others as full manual.
void reportControls() {
    TXTracker* tracker = TXTracker::sharedManager();
    if (LevelUtil::CONTROL_MODE == CONTROL_MODE_AUTO_STEER) {
        tracker->trackView("/user_prefers_auto_steer", "User Prefers Auto Steer");
    } else if (LevelUtil::MANUAL_CONTROL_TYPE != MANUAL_CONTROL_TYPE_A) {
        tracker->trackView("/user_prefers_full_manual", "User Prefers Full Manual");
    } else {
        tracker->trackView("/user_prefers_auto_throttle", "User Prefers Auto Throttle");
    }
}

}  // namespace

bool TorvixerRootMenu::init() {
    if (!AbstractScene::init()) return true;
    addBackgroundImage(false);
    useZippedMenu("startPage.zip");
    swapMuteButtonSprites();
    translate("menu.startPage.", {"play_txt", "welcomeBack_txt", "notYou_txt"});
    // This and the next two calls look up parts by name, so they must come after startPage.zip has
    // been read.
    updateFacebookRootMenu();
    addLogos();
    updateMessage();
    useZippedMenu("black_frame.zip");
    updateEveryFrame();
    return true;
}

void TorvixerRootMenu::addLogos() {
    const Sprite* holder = getSpriteByName("logoHolder_mc");
    if (!holder) return;
    // A picture in the writable folder takes precedence over the one supplied with the game. If
    // neither can be made, the page goes without logos.
    std::shared_ptr<Sprite> logos = makeWritablePicture(kLogos);
    if (!logos) logos = make<Sprite>(kLogos);
    if (!logos) return;
    logos->setAnchor({0, 0.5f});
    // The holder only marks the place: its position becomes the middle of the logos' left edge.
    logos->setPosition(holder->position());
    add(logos);
}

void TorvixerRootMenu::updateFacebookRootMenu() {
    // The name is set even when nobody is logged in, since the whole group is then hidden.
    setText("username_txt", toUpperCase(TXFacebookManager::NAME.get()));
    setVisible({"username_txt", "welcomeBack_txt", "notYou_txt", "notyou_btn", "login_bg"},
               TXFacebookManager::sharedManager()->isLoggedIn());
}

void TorvixerRootMenu::update(float /*dt*/) {
    // Asking again in each frame lets a new or newly read message change the badge without any
    // notification.
    updateMessage();
}

void TorvixerRootMenu::updateMessage() {
    const TXGameCenterManager* messages = TXGameCenterManager::sharedManager();
    const int unread = messages->getNumUnreadUAMessages();
    setText("msg_number_txt", std::to_string(unread));
    // The badge needs both the service and at least one unread message, whereas the news button
    // needs just the service.
    setVisible({"msg_number_txt", "msg_badge"}, messages->isUAAvailable() && unread > 0);
    setVisible("news_btn", messages->isUAAvailable());
}

void TorvixerRootMenu::appeared() {
    AbstractScene::appeared();
    TXAudioManager::sharedManager()->setBackgroundMusicVolume(kStartPageMusicVolume);
    TXUserData::sharedUserData()->getGUID();
    checkAndExecuteFirstRunCommands();
}

void TorvixerRootMenu::leaving() {
    AbstractScene::leaving();
    TXAudioManager::sharedManager()->setBackgroundMusicVolume(kMenuMusicVolume);
}

void TorvixerRootMenu::checkAndExecuteFirstRunCommands() {
    TXUserData* preferences = TXUserData::sharedUserData();
    // Until a control has been chosen there is nothing to report, so the check is repeated each
    // time the page appears. The stored flag then stops a second report, even in later runs.
    if (preferences->getBoolForKey(kReportedControls, false) || !preferences->getHasChosenControl()) return;
    reportControls();
    preferences->setBoolForKey(kReportedControls, true);
}

void TorvixerRootMenu::onMenuItemPressed(MenuItem& item) {
    AbstractScene::onMenuItemPressed(item);
    const std::string& name = item.name();
    if (name == "news_btn") {
        TXGameCenterManager::sharedManager()->showUAMessages();
    } else if (name == "notyou_btn") {
        TXFacebookManager::sharedManager()->logout();
        // Hides the name and the logout button again, as no per-frame update covers them.
        updateFacebookRootMenu();
    } else if (name == "play_btn") {
        keyAdvancePressed();
    }
}

void TorvixerRootMenu::keyAdvancePressed() {
    replaceScene(makeScene<TorvixerModeSelect>());
}

}  // namespace torvixer
