/*
 * Builds a screen's background and top bar and keeps the bar true to the game's state. Adding a
 * background fills the bar at once and starts a poll, which each second compares the login with
 * the one shown and refreshes the buttons. The `shown` flags and `tickerPending` record what the
 * bar displays, so that repeated calls change just what differs. Presses on the common buttons
 * arrive in onMenuItemPressed(), which opens screens or starts work behind the wait overlay.
 */
#include <fmt/core.h>

#include <algorithm>
#include <cstdlib>

#include "core/state/LevelUtil.h"
#include "core/state/TXAudioManager.h"
#include "core/state/TXBundleManager.h"
#include "core/state/TXUserData.h"
#include "core/ui/AbstractScene.h"
#include "devtools/DevToolsMenu.h"
#include "engine/scene/Director.h"
#include "menus/TorvixerHowToPlay.h"
#include "menus/TorvixerSettings.h"
#include "screens/TorvixerAchievements.h"
#include "screens/TorvixerCodeWallet.h"
#include "screens/TorvixerLeaderboardPoints.h"
#include "services/CompetitionInfo.h"
#include "services/TXFacebookManager.h"
#include "services/TXGameCenterManager.h"
#include "services/TXTracker.h"
#include "services/TXUserManager.h"

namespace torvixer {
namespace {

constexpr float kLoginPollSeconds = 1;
/// The room of the enter-code button in the top bar, in design units.
constexpr Point kEnterCodeGap{136, 0};

/// Moves a counter about a tenth of the way, and by ones over the last hundred.
void countTowards(int& shown, int target, Label* label) {
    if (!label) return;
    // Widened first, because the difference of two ints can overflow an int.
    const long long distance = static_cast<long long>(target) - shown;
    // The whole division makes the step a multiple of ten: a distance of 1234 gives 12 * 10 = 120,
    // and 250 gives 20. Below 100 it gives 0, which is raised to 1. The step never exceeds the
    // distance, so the counter does not run past its target.
    const int step = std::max(1, static_cast<int>(std::abs(distance) / 100 * 10));
    if (distance != 0) shown += distance > 0 ? step : -step;
    label->setText(std::to_string(shown));
}

std::shared_ptr<Sprite> copyOf(const Sprite& picture) {
    std::shared_ptr<Sprite> copy = make<Sprite>(picture.texture());
    copy->setScale(picture.scale());
    return copy;
}

}  // namespace

void AbstractScene::addBackground() {
    addBackgroundImage(false);
    useZippedMenu("background.zip");
    onAfterBackgroundAdded();
}

void AbstractScene::addBasicBackground(bool small) {
    addBackgroundImage(small);
    useZippedMenu("background_basic.zip");
    onAfterBackgroundAdded();
}

void AbstractScene::addPopupLook(const std::string& package) {
    addBasicBackground(true);
    useZippedMenu(package);
    setVisible("back_btn", false);
    setText("btitle_txt", "");
}

void AbstractScene::addBackgroundImage(bool small) {
    const auto addLarge = [this] { return addFullPicture(largeBackgroundPicture()); };
    // With `small` set, the large picture is not tried at all.
    if (small || !TXBundleManager::loadCopy(LevelUtil::CURRENT_LOCATION + "_large.jpg", addLarge)) {
        addFullPicture(LevelUtil::CURRENT_LOCATION + "_small.jpg");
    }
}

std::string AbstractScene::largeBackgroundPicture() {
    return TXBundleManager::readablePath(LevelUtil::CURRENT_LOCATION + "_large.jpg");
}

void AbstractScene::onAfterBackgroundAdded() {
    updateBackgroundHUD();
    updateFacebook();
    // The login is polled, so a change made on another screen or by the login itself shows within
    // about a second.
    startTimer("login", kLoginPollSeconds, [this] { checkFacebook(); });
    // Gives the new labels their numbers now instead of at the next counter tick.
    updateCredits();
}

void AbstractScene::clearScreen() {
    // Goes first, while the overlay still exists; otherwise `waitLayer` would outlive the layer it
    // points to.
    removeFacebookWait();
    removeAllElements();
    // These two describe the elements just removed. A rebuilt sound button starts with its
    // unswapped pictures, and a rebuilt ticker has no text yet.
    shownMuted = false;
    tickerPending = true;
}

void AbstractScene::checkFacebook() {
    // updateFacebook() is virtual, so a screen's own reaction to a login or logout runs from here
    // as well.
    if (TXFacebookManager::sharedManager()->isLoggedIn() != shownLoggedIn) updateFacebook();
    updateBackgroundHUD();
}

void AbstractScene::updateFacebook() {
    shownLoggedIn = TXFacebookManager::sharedManager()->isLoggedIn();
    if (shownLoggedIn) {
        setText("name_txt", toUpperCase(TXFacebookManager::NAME.get()));
        setText("braces_txt",
                fmt::format("{}/{} {}", TXUserManager::sharedManager()->getRacesWon(),
                            TXUserManager::getTotalRaces(0), getText("menu.background.races_won")));
    }
    translate("menu.background.", {"logInNow_txt", "enterCode_txt"});
    setVisible({"name_txt", "braces_txt"}, shownLoggedIn);
    setVisible({"logInNow_txt", "facebookLogin_btn"}, !shownLoggedIn);
    // Ends the overlay that a login request left up, once the changed login has been noticed.
    removeFacebookWait();
}

void AbstractScene::updateBackgroundHUD() {
    // The tip is set once for each build of the screen, although this method runs every second.
    if (Label* ticker = getTextByName("tickerTxt"); ticker && tickerPending) {
        ticker->setText(toUpperCase(getText("menu.ticker.tip1")));
        tickerPending = false;
    }
    setVisible("bgameCenter_btn", TXGameCenterManager::sharedManager()->isAuthenticated());
    const ImageItem* enterCode = getButtonByName("enterCode_btn");
    // The button's visibility doubles as the mark that the gap is still open. closeEnterCodeGap()
    // hides the button, so the next poll does not move its neighbours again.
    if (enterCode && enterCode->isVisible() && !CompetitionInfo::competitionHasCodes()) closeEnterCodeGap();
    swapMuteButtonSprites();
}

void AbstractScene::closeEnterCodeGap() {
    setVisible({"enterCode_btn", "enterCode_txt"}, false);
    for (const char* name : {"bachievements_btn", "facebookLogin_btn"}) {
        if (ImageItem* button = getButtonByName(name))
            button->setPosition(button->position() - kEnterCodeGap);
    }
    for (const char* name : {"name_txt", "logInNow_txt", "braces_txt"}) {
        if (Label* label = getTextByName(name)) {
            label->setPosition(label->position() - kEnterCodeGap);
            fixPositionForNode(*label);
        }
    }
}

void AbstractScene::swapLooks(ImageItem& button) {
    const Sprite* normal = button.picture(ImageItem::Look::Normal);
    const Sprite* pressed = button.picture(ImageItem::Look::Selected);
    if (!normal || !pressed) return;
    // Copied before the first setPicture(), because `normal` is not to be used once the button has
    // a new normal picture.
    const std::shared_ptr<Sprite> formerNormal = copyOf(*normal);
    button.setPicture(ImageItem::Look::Normal, copyOf(*pressed));
    button.setPicture(ImageItem::Look::Selected, formerNormal);
}

void AbstractScene::swapMuteButtonSprites() {
    ImageItem* button = getButtonByName("sound_btn");
    // The pictures are exchanged just when the sound state differs from the one shown, so the poll
    // can call this freely. With two states, a difference means that one exchange sets it right.
    if (!button || TXAudioManager::sharedManager()->getMute() == shownMuted) return;
    shownMuted = !shownMuted;
    swapLooks(*button);
}

void AbstractScene::updateCredits() {
    const TXUserManager* record = TXUserManager::sharedManager();
    // Shared by all screens, so each goes on counting from what the last one showed.
    static int displayedCredits = record->getCredits();
    static int displayedPoints = record->getTotalPoints();
    // On a screen without the label the counter keeps its value, and the count goes on where a
    // label exists.
    countTowards(displayedCredits, record->getCredits(), getTextByName("bcredits_txt"));
    countTowards(displayedPoints, record->getTotalPoints(), getTextByName("bpoints_txt"));
}

void AbstractScene::onMenuItemPressed(MenuItem& item) {
    const std::string& name = item.name();
    if (name == "bgameCenter_btn") {
        TXGameCenterManager::sharedManager()->showAchievements();
    } else if (name == "bleaderboard_btn") {
        // The overlay covers the time in which the leaderboard screen is built, and the called
        // method removes it.
        showWaitThen([this] { doTorvixerLeaderboardPoints(); });
    } else if (name == "facebookLogin_btn") {
        // Here the overlay outlasts the call, since login() may return before the player has
        // logged in.
        showWaitThen([this] { doFacebookLogin(); });
    } else if (name == "bachievements_btn") {
        TXTracker::sharedManager()->trackView("/main_menu/achievements", "Achievements");
        Director::shared().push(makeScene<TorvixerAchievements>());
    } else if (name == "enterCode_btn") {
        TXTracker::sharedManager()->trackView("/main_menu/enter_code", "Enter Code");
        Director::shared().push(makeScene<TorvixerCodeWallet>());
    } else if (name == "settings_btn") {
        Director::shared().push(makeScene<TorvixerSettings>());
    } else if (name == "help_btn") {
        Director::shared().push(makeScene<TorvixerHowToPlay>());
    } else if (name == "dev_tools") {
        Director::shared().push(makeScene<DevToolsMenu>());
    } else if (name == "sound_btn") {
        toggleMute();
    }
    // Reached after each branch, so progress is saved before the player moves on from this screen.
    TXUserManager::sharedManager()->flushIfNecessary();
}

void AbstractScene::toggleMute() {
    TXAudioManager* audio = TXAudioManager::sharedManager();
    audio->setMute(!audio->getMute());
    // Stores the state read back from the audio manager, so that the saved choice matches what is
    // heard.
    TXUserData::sharedUserData()->setMute(audio->getMute());
    swapMuteButtonSprites();
}

void AbstractScene::doFacebookLogin() {
    TXFacebookManager::sharedManager()->login();
    // A login that fails or is given up changes no state for the poll to notice, so the time-out
    // takes the overlay away after 5 seconds. A successful one removes it sooner through
    // updateFacebook().
    addFacebookWaitTimeOut();
}

void AbstractScene::doTorvixerLeaderboardPoints() {
    // Building and pushing come first, so the overlay stays up until the new screen is ready.
    // Removing it afterwards leaves this screen usable when the player returns.
    Director::shared().push(makeScene<TorvixerLeaderboardPoints>());
    removeFacebookWait();
}

}  // namespace torvixer
