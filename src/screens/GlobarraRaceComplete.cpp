/*
 * Fills the career result from the figures that the race left in LevelUtil, then waits a few
 * frames before it may raise a popup over itself. init() notes the track and location just raced,
 * and both racing again and going on to the next race start from those copies. After the popup,
 * update() looks for a request to choose a kart, which comes back through a static flag.
 */
#include "screens/GlobarraRaceComplete.h"

#include <fmt/core.h>

#include <utility>

#include "core/data/NumberUtil.h"
#include "core/state/LevelUtil.h"
#include "engine/scene/Director.h"
#include "menus/TorvixerBonusPopup.h"
#include "menus/TorvixerKartSelect.h"
#include "menus/TorvixerKartSelectColor.h"
#include "menus/TorvixerLoadingScene.h"
#include "menus/TorvixerModeSelect.h"
#include "menus/TorvixerRatePopup.h"
#include "screens/TorvixerAchievementPopup.h"
#include "services/TXFacebookManager.h"
#include "services/TXTracker.h"
#include "services/TXUserManager.h"

namespace torvixer {
namespace {

constexpr int kPopupFrame = 5;
constexpr int kBadges = 6;
constexpr float kBadgeX = 682;
constexpr Color kSlowerColor{218, 33, 74};
constexpr Color kFasterColor{29, 225, 33};

}  // namespace

bool GlobarraRaceComplete::init() {
    if (!AbstractScene::init()) return true;
    RACED_TRACK = LevelUtil::CURRENT_TRACK;
    RACED_LOCATION = LevelUtil::CURRENT_LOCATION;
    addRaceSummary("race_complete");
    translate("menu.race_complete.", {"yourScore_txt", "friendsPos_txt", "upgradeKart_txt"});
    applyTranslation("viewAll_txt", "menu.race_complete.view_all");
    showRewards();
    showDifference("totalTimeDifference_txt", LevelUtil::STAT_LAST_RACE_TIME_DIFF);
    showDifference("fastestLapDifference_txt", LevelUtil::STAT_LAST_BEST_LAP_DIFF);
    showPosition();
    updateFacebook();
    updateEveryFrame();
    return true;
}

void GlobarraRaceComplete::showRewards() {
    setText("youWon_txt",
            getText("menu.race_complete.youWon_txt", std::to_string(LevelUtil::STAT_LAST_CREDITS)));
    setText("points_txt", std::to_string(TXUserManager::sharedManager()->getTotalPoints()));
}

// A positive difference is a slower time and turns red, a negative one is faster and turns green:
// 25 is red, -25 green. Zero keeps the colour that the label already has.
void GlobarraRaceComplete::showDifference(std::string_view name, int hundredths) {
    Label* label = getTextByName(name);
    if (!label) return;
    label->setText(NumberUtil::formatTimeScore2(hundredths));
    if (hundredths != 0) label->setColor(hundredths > 0 ? kSlowerColor : kFasterColor);
}

// Shows the position as one of six badges: in third place badge3 is visible and the other five are
// hidden, and a position above six leaves none visible.
void GlobarraRaceComplete::showPosition() {
    setText("friendsPosition_txt", std::to_string(LevelUtil::STAT_LAST_POSITION));
    setVisible({"friendsPos_txt", "friendsPosition_txt", "firendsPositionDifference_txt"}, false);
    for (int place = 1; place <= kBadges; ++place) {
        Sprite* badge = getSpriteByName(fmt::format("badge{}", place));
        if (!badge) continue;
        badge->setVisible(place == LevelUtil::STAT_LAST_POSITION);
        // The badges can share one x because at most one of them is visible.
        badge->setPosition({kBadgeX, badge->position().y});
    }
}

void GlobarraRaceComplete::updateFacebook() {
    const bool loggedIn = TXFacebookManager::sharedManager()->isLoggedIn();
    setVisible("facebook_btn", !loggedIn);
    setVisible("leaderboard_btn", loggedIn);
    AbstractScene::updateFacebook();
}

void GlobarraRaceComplete::update(float) {
    // The test is for equality, so it holds on the fifth update alone. A kart request pending at
    // that moment is not lost, since its flag stays set for the next update.
    if (++updateCount == kPopupFrame) {
        raisePopup();
    } else if (std::exchange(TorvixerBonusPopup::USER_WANTS_TO_CHOOSE_KART, false)) {
        replaceScene(makeScene<TorvixerKartSelectColor>());
    }
}

void GlobarraRaceComplete::raisePopup() {
    // Both questions change the record, so they are asked whichever popup wins.
    TXUserManager* record = TXUserManager::sharedManager();
    const bool timeToRate = record->isThisAGoodTimeToRate();
    const bool giftIsDue = record->eligibleForGift(1);

    if (LevelUtil::STAT_NUM_ACHIEVEMENTS > 0) {
        Director::shared().push(makeScene<TorvixerAchievementPopup>());
    } else if (giftIsDue) {
        TXTracker::sharedManager()->trackView("/get_gift_1", "Get Gift");
        // The variant is a static of the popup's class, so it is set before the popup is made.
        TorvixerBonusPopup::VARIANT = TorvixerBonusPopup::kFirstGiftVariant;
        Director::shared().push(makeScene<TorvixerBonusPopup>());
    } else if (timeToRate) {
        Director::shared().push(makeScene<TorvixerRatePopup>());
    }
}

void GlobarraRaceComplete::onMenuItemPressed(MenuItem& item) {
    const std::string& name = item.name();
    if (name == "back_btn" || name == "play_btn") {
        replaceScene(makeScene<TorvixerModeSelect>());
    } else if (name == "upgradeKart_btn") {
        replaceScene(makeScene<TorvixerKartSelect>());
    } else if (name == "leaderboard_btn") {
        showWaitThen([this] { doTorvixerLeaderboardPoints(); });
    } else if (name == "facebook_btn") {
        TXFacebookManager::sharedManager()->login();
    } else if (name == "raceAgain_btn") {
        raceAgain();
    } else if (name == "nextRace_btn") {
        gotoNextRace();
    }
    // Reached after the branches above as well, so the common handler also sees a press that has
    // just replaced the scene.
    AbstractScene::onMenuItemPressed(item);
}

void GlobarraRaceComplete::raceAgain() {
    // Both are put back before the loading scene is made, so that LevelUtil names the race just
    // driven again.
    LevelUtil::CURRENT_TRACK = RACED_TRACK;
    LevelUtil::CURRENT_LOCATION = RACED_LOCATION;
    replaceScene(makeScene<TorvixerLoadingScene>());
}

}  // namespace torvixer
