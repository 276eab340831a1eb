/*
 * Shows a gifted kart in the colour that the caller left in VARIANT, and answers through
 * USER_WANTS_TO_CHOOSE_KART. The gift's number is worked out in init but stored in appeared, so a
 * popup that is never seen records nothing. Each way out handled here pops the scene, and only
 * chooseKart_btn raises the flag first.
 */
#include "menus/TorvixerBonusPopup.h"

#include <algorithm>

#include "engine/scene/Director.h"
#include "menus/SpinningKart.h"
#include "services/TXUserManager.h"

namespace torvixer {
namespace {

constexpr int kGifts = 2;
constexpr Point kKartPosition{238.49998f, 294};
constexpr float kKartScale = 1.4f;

}  // namespace

bool TorvixerBonusPopup::init() {
    if (!AbstractScene::init()) return true;
    USER_WANTS_TO_CHOOSE_KART = false;
    addPopupLook("unlocked_pop_up.zip");
    // The first gift uses the plain text keys, any other colour the ones ending in ".hw".
    const std::string ending = VARIANT == kFirstGiftVariant ? "" : ".hw";
    applyTranslation("kartUnlocked_txt", "menu.unlocked_pop_up.kartUnlocked_txt" + ending);
    applyTranslation("kartUnlockedNote_txt", "menu.unlocked_pop_up.kartUnlockedNote_txt" + ending);
    translate("menu.unlocked_pop_up.", {"chooseKart_txt"});
    createSpinningKart();
    // A stored count of 0 gives 1 and a count of 1 gives 2; from there the cap holds it at 2.
    giftNumber = std::min(TXUserManager::sharedManager()->getGiftCount() + 1, kGifts);
    return true;
}

void TorvixerBonusPopup::createSpinningKart() {
    // Left like this, so that the colour screen opens on the gift.
    AbstractKartSprite::VARIANT = VARIANT;
    SpinningKart::renew(nullptr, *this, kKartPosition, kKartScale);
}

void TorvixerBonusPopup::appeared() {
    AbstractScene::appeared();
    TXUserManager* record = TXUserManager::sharedManager();
    // Keeps the count from being written and flushed again when this gift is already recorded.
    if (record->getGiftCount() >= giftNumber) return;
    record->setGiftCount(giftNumber);
    record->flushIfNecessary();
}

void TorvixerBonusPopup::onMenuItemPressed(MenuItem& item) {
    if (item.name() == "close_btn") {
        Director::shared().pop();
    } else if (item.name() == "chooseKart_btn") {
        USER_WANTS_TO_CHOOSE_KART = true;
        Director::shared().pop();
    } else {
        AbstractScene::onMenuItemPressed(item);
    }
}

void TorvixerBonusPopup::keyAdvancePressed() {
    Director::shared().pop();
}

}  // namespace torvixer
