/*
 * Shows the achievements just won, a page for each, with a share panel that opens in place of the
 * "tell the world" button. Two states decide which elements are visible, the login and the open
 * panel, and updateFacebook() works out both together. Sharing leaves the popup open, and closing
 * it returns to the screen beneath.
 */
#include "screens/TorvixerAchievementPopup.h"

#include "core/state/LevelUtil.h"
#include "engine/scene/Director.h"
#include "screens/TorvixerAchievements.h"
#include "services/Addresses.h"
#include "services/TXFacebookManager.h"
#include "services/TXTracker.h"

namespace torvixer {
namespace {

// The view is tracked before the share is asked for, so it counts the attempt and not the outcome.
void shareOnTwitter() {
    TXTracker::sharedManager()->trackView("/main_menu/race_complete/share/twitter",
                                          "Share Achievement Twitter");
    TXFacebookManager::sharedManager()->shareTwitter(
        AbstractScene::getText("menu.achievement.twiterShare_content"));
}

void shareOnFacebook() {
    TXTracker::sharedManager()->trackView("/main_menu/race_complete/share/facebook",
                                          "Share Achievement Facebook");
    TXFacebookManager::sharedManager()->shareFB(AbstractScene::getText("menu.achievement.fbShare_title"),
                                                AbstractScene::getText("menu.achievement.fbShare_content"),
                                                Addresses::current().facebookPageUrl);
}

}  // namespace

bool TorvixerAchievementPopup::init() {
    if (!AbstractScene::init()) return true;
    addPopupLook("achievement.zip");
    translate("menu.achievement.", {"wellDone_txt", "tellTheWorld_txt", "loginDesc_txt", "loggedinDesc_txt"});
    // The page count must not exceed the number of ids in STAT_ACHIEVEMENTS, because updatePage()
    // indexes that list by page.
    openPages(LevelUtil::STAT_NUM_ACHIEVEMENTS);
    updateFacebook();
    return true;
}

void TorvixerAchievementPopup::updatePage() {
    // Pages count from 1 and the list from 0, so page 1 shows entry 0.
    const std::string& id = LevelUtil::STAT_ACHIEVEMENTS[page() - 1];
    showPaging("numberOfAchievementPages_txt");
    setText("achievementNote_txt", toUpperCase(achievementName(id) + "\n" + achievementDescription(id)));
    setIcon("icon", id);
}

void TorvixerAchievementPopup::updateFacebook() {
    const bool loggedIn = TXFacebookManager::sharedManager()->isLoggedIn();
    setVisible({"facebookLogin_btn", "loginDesc_txt"}, !loggedIn);
    setVisible("loggedinDesc_txt", loggedIn);
    // The button that opens the panel and the elements inside it are never visible together.
    setVisible({"tellTheWorld_txt", "tellTheWorld_btn"}, !sharePanelIsOpen);
    setVisible({"toggle_btn", "shareTwitter_btn", "shareFacebook_btn"}, sharePanelIsOpen);
    AbstractScene::updateFacebook();
}

void TorvixerAchievementPopup::toggle() {
    sharePanelIsOpen = !sharePanelIsOpen;
    // Visibility is worked out afresh from the flag, so flipping it needs no other step.
    updateFacebook();
}

void TorvixerAchievementPopup::onMenuItemPressed(MenuItem& item) {
    const std::string& name = item.name();
    // The popup hides its back button and is left by "close_btn" alone.
    if (name == "back_btn") return;
    if (name == "shareTwitter_btn") {
        shareOnTwitter();
    } else if (name == "shareFacebook_btn") {
        shareOnFacebook();
    } else if (name == "tellTheWorld_btn" || name == "toggle_btn") {
        // Both buttons flip the same flag: one is visible while the panel is closed, the other
        // while it is open.
        toggle();
    } else if (name == "achievements_btn") {
        Director::shared().push(makeScene<TorvixerAchievements>());
    } else if (name == "close_btn") {
        Director::shared().pop();
    } else if (name == "prev_btn") {
        turnPage(-1);
    } else if (name == "next_btn") {
        turnPage(+1);
    } else {
        AbstractScene::onMenuItemPressed(item);
    }
}

// The arrow keys do the same as the "prev_btn" and "next_btn" buttons, and are looked at before
// the common keys.
void TorvixerAchievementPopup::updateKeys() {
    if (LevelUtil::takeKey(LevelUtil::BUTTON_LEFT_DOWN)) turnPage(-1);
    if (LevelUtil::takeKey(LevelUtil::BUTTON_RIGHT_DOWN)) turnPage(+1);
    AbstractScene::updateKeys();
}

void TorvixerAchievementPopup::keyAdvancePressed() {
    Director::shared().pop();
}

}  // namespace torvixer
