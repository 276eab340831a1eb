/*
 * Confirms and carries out one purchase, whose key and level offer leaves in static fields for the
 * new scene to read. buy asks the player record to take the credits and, if it agrees, awards an
 * achievement, saves, equips the level and closes. If the record refuses, the same popup is
 * reworded as a notice and its buy button then merely closes it.
 */
#include "menus/TorvixerPurchaseUpgrade.h"

#include <utility>

#include "core/state/TXUserData.h"
#include "engine/scene/Director.h"
#include "screens/TorvixerAchievementPopup.h"
#include "services/Achievements.h"
#include "services/TXTracker.h"
#include "services/TXUserManager.h"

namespace torvixer {
namespace {

// Pairs purchase keys with achievements. The spelling must match the keys given to offer, and a
// key that is not listed, such as variant_3, is bought without an achievement.
constexpr std::pair<std::string_view, const char*> kPurchaseAchievements[] = {
    {"kart1_2", Achievements::ClubHandling},    {"kart1_3", Achievements::ClubSpeed},
    {"kart1_4", Achievements::ClubUltimate},    {"kart2_2", Achievements::SuperHandling},
    {"kart2_3", Achievements::SuperSpeed},      {"kart2_4", Achievements::SuperUltimate},
    {"kart3_2", Achievements::ExtremeHandling}, {"kart3_3", Achievements::ExtremeSpeed},
    {"kart3_4", Achievements::ExtremeUltimate}, {"variant_8", Achievements::HeavyMetalKart},
    {"variant_9", Achievements::RocketKart},    {"variant_10", Achievements::StealthKart},
    {"variant_11", Achievements::MalibuKart},
};

// Sets the level for the running game and stores it under the current kart type, so KART_TYPE must
// still be the type the upgrade was bought for.
void equip(int level) {
    LevelUtil::KART_UPGRADE = level;
    TXUserData::sharedUserData()->setKartUpgrade(level, LevelUtil::KART_TYPE);
}

/// Answers whether the item has an achievement.
bool awardAchievementFor(std::string_view boughtKey) {
    // Emptied even when the item has no achievement, so that afterwards the list holds nothing
    // from before this purchase.
    LevelUtil::clearAchievements();
    for (const auto& [key, achievement] : kPurchaseAchievements) {
        if (key != boughtKey) continue;
        LevelUtil::addAchievement(achievement);
        TXUserManager::sharedManager()->addAchievement(achievement);
        return true;
    }
    return false;
}

}  // namespace

void TorvixerPurchaseUpgrade::offer(std::string key, int level) {
    // Both fields must be set before the scene is made, since its init puts the item's name into
    // the question.
    UPGRADE_NAME = std::move(key);
    UPGRADE_INDEX = level;
    Director::shared().push(makeScene<TorvixerPurchaseUpgrade>());
}

bool TorvixerPurchaseUpgrade::init() {
    if (!AbstractScene::init()) return true;
    addPopupLook("upgrade_purchase_confirm.zip");
    const std::string itemName = UPGRADE_NAME.empty() ? "" : getText("upgrade." + UPGRADE_NAME);
    setText("areYouSure_txt", getText("menu.upgrade_purchase_confirm.areYouSure_txt", itemName));
    translate("menu.upgrade_purchase_confirm.", {"noThanks_txt", "buyUpgrade_txt"});
    return true;
}

void TorvixerPurchaseUpgrade::buy() {
    TXUserManager* record = TXUserManager::sharedManager();
    // A refusal ends here, before anything is awarded, saved or equipped.
    if (!record->buyUpgrade(UPGRADE_NAME)) return showNotEnough();

    const bool earnedAchievement = awardAchievementFor(UPGRADE_NAME);
    // Saved before the level is equipped, so that no interruption leaves it equipped but not paid for.
    record->flushIfNecessary();
    // An item offered with kNoLevel is paid for and saved, but the kart's upgrade level stays as
    // it was.
    if (UPGRADE_INDEX != kNoLevel) equip(UPGRADE_INDEX);
    TXTracker::sharedManager()->trackView("/purchase_" + UPGRADE_NAME, "Purchase");
    if (earnedAchievement) {
        // Replacing keeps the stack at the same depth, so one pop from the achievement popup
        // uncovers the screen that made the offer.
        Director::shared().replace(makeScene<TorvixerAchievementPopup>());
    } else {
        Director::shared().pop();
    }
}

void TorvixerPurchaseUpgrade::showNotEnough() {
    notEnoughShown = true;
    applyTranslation("areYouSure_txt", "menu.upgrade_purchase_confirm.notEnough");
    applyTranslation("buyUpgrade_txt", "menu.upgrade_purchase_confirm.continue");
    setVisible({"noThanks_txt", "noThanks_btn"}, false);
}

void TorvixerPurchaseUpgrade::onMenuItemPressed(MenuItem& item) {
    const std::string& name = item.name();
    // The flag decides what the button means: a first press tries to buy, and a press after the
    // notice falls through to the pop below.
    if (name == "buyUpgrade_btn" && !notEnoughShown) {
        buy();
    } else if (name == "buyUpgrade_btn" || name == "noThanks_btn" || name == "close_btn") {
        Director::shared().pop();
    } else {
        AbstractScene::onMenuItemPressed(item);
    }
}

}  // namespace torvixer
