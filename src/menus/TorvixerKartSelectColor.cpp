/*
 * Lets the player try on any colour, owned or not, through AbstractKartSprite::VARIANT, while
 * update swaps the preview to match. The buttons that leave save an owned colour; the accelerate
 * key leaves without saving. After an offer the screen replaces itself with a fresh copy, which
 * rebuilds padlocks and prices, and carriedRotation hands the preview's angle to that copy.
 */
#include "menus/TorvixerKartSelectColor.h"

#include <fmt/core.h>

#include <utility>

#include "core/state/TXUserData.h"
#include "engine/io/Notation.h"
#include "menus/SpinningKart.h"
#include "menus/TorvixerKartSelect.h"
#include "menus/TorvixerPurchaseUpgrade.h"
#include "services/TXTracker.h"
#include "services/TXUserManager.h"

namespace torvixer {
namespace {

constexpr std::string_view kButtonPrefix = "kartSkin";
constexpr std::size_t kButtonDigits = 2;

constexpr Point kPreviewPosition{560, 264};
constexpr float kPreviewScale = 1.6f;

/// The preview's degrees, on their way from one screen to its fresh copy; otherwise 0.
float carriedRotation = 0;

std::string variantKey(int variant) {
    return fmt::format("variant_{}", variant);
}

}  // namespace

bool TorvixerKartSelectColor::init() {
    if (!AbstractScene::init()) return true;
    kartIndex = AbstractKartSprite::TYPE - 1;
    addPopupLook("kart_select_color.zip");
    translate("menu.kart_select_color.", {"title_txt"});
    addPadlocks();
    // Marks the preview for rebuilding; createSpinningKart on the next line clears the mark, so
    // the first update does not build it twice.
    selectVariant(AbstractKartSprite::VARIANT);
    createSpinningKart();
    updateEveryFrame();
    return true;
}

void TorvixerKartSelectColor::entered() {
    AbstractScene::entered();
    // It turns again once it has appeared, so a screen and its copy show the same kart while they cross-fade.
    if (spinningKart) spinningKart->setTurning(false);
}

bool TorvixerKartSelectColor::getIsVariantUnlocked(int variant) {
    return TXUserManager::sharedManager()->hasKartVariant(variant);
}

ImageItem* TorvixerKartSelectColor::variantButton(int variant) const {
    return getButtonByName(fmt::format("{}{:02}_btn", kButtonPrefix, variant));
}

void TorvixerKartSelectColor::addPadlocks() {
    // The layout's own padlock serves as a hidden model for the texture and scale of the others.
    Sprite* model = getSpriteByName("locked");
    if (!model) return;
    model->setVisible(false);
    // Counting stops at the first number without a button, so the layout must number them without
    // gaps: with 01, 02 and 04, the last would get no padlock.
    for (int variant = 1; const ImageItem* button = variantButton(variant); ++variant) {
        if (getIsVariantUnlocked(variant)) continue;
        Sprite* padlock = addNew<Sprite>(model->texture());
        padlock->setName(fmt::format("locked{}", variant));
        padlock->setScale(model->scale());
        padlock->setPosition(button->position());
    }
}

void TorvixerKartSelectColor::selectVariant(int variant) {
    AbstractKartSprite::VARIANT = variant;
    needsRebuild = true;
    // Disables the button of the chosen colour and enables the rest, with the same need for
    // unbroken numbers.
    for (int other = 1; ImageItem* button = variantButton(other); ++other)
        button->setEnabled(other != variant);

    const bool owned = getIsVariantUnlocked(variant);
    applyTranslation("unlock_txt",
                     owned ? "menu.kart_select_color.select_txt" : "menu.kart_select_color.unlock_txt");
    setVisible({"coin", "cost_txt"}, !owned);
    setText("cost_txt", std::to_string(TXUserManager::costForUpgrade(variantKey(variant))));
}

void TorvixerKartSelectColor::createSpinningKart() {
    needsRebuild = false;
    AbstractKartSprite::TYPE = kartIndex + 1;
    spinningKart = SpinningKart::renew(spinningKart, *this, kPreviewPosition, kPreviewScale);
    // Comes after renew so that it overrides the starting angle. The exchange uses the value up;
    // on later rebuilds renew takes the angle from the kart it replaces.
    if (carriedRotation != 0) spinningKart->setRotation(std::exchange(carriedRotation, 0));
}

void TorvixerKartSelectColor::update(float /*dt*/) {
    if (needsRebuild) createSpinningKart();
    if (!unlockPending) return;
    // Must be stored before makeScene, because the copy may read it as soon as its init runs.
    carriedRotation = spinningKart->getRotation();
    // The old kart stands still from here, so its angle keeps matching the one handed over.
    spinningKart->stopUpdates();
    replaceScene(makeScene<TorvixerKartSelectColor>());
}

void TorvixerKartSelectColor::saveVariant() const {
    const int variant = AbstractKartSprite::VARIANT;
    TXTracker::sharedManager()->trackView(
        fmt::format("/main_menu/kart_select_color/choose_variant_{}", variant), "Choose Variant");
    TXUserData::sharedUserData()->setKartVariant(variant, kartIndex + 1);
}

void TorvixerKartSelectColor::offerVariant() {
    // The next update comes when the purchase, whatever its outcome, has uncovered this screen.
    stopUpdates();
    // The next update replaces the screen once this is set, which is why updates are stopped
    // first.
    unlockPending = true;
    TorvixerPurchaseUpgrade::offer(variantKey(AbstractKartSprite::VARIANT),
                                   TorvixerPurchaseUpgrade::kNoLevel);
}

void TorvixerKartSelectColor::leave() {
    replaceScene(makeScene<TorvixerKartSelect>());
}

void TorvixerKartSelectColor::onMenuItemPressed(MenuItem& item) {
    const std::string& name = item.name();
    const bool owned = getIsVariantUnlocked(AbstractKartSprite::VARIANT);
    if (name.starts_with(kButtonPrefix)) {
        // "kartSkin07_btn" leaves "07" after the prefix, which gives 7.
        selectVariant(parseInt(name.substr(kButtonPrefix.size(), kButtonDigits)));
    } else if (name == "unlock_btn" && !owned) {
        // For an owned colour the same button means select, and the next branch handles it.
        offerVariant();
    } else if (name == "unlock_btn" || name == "back_btn" || name == "close_btn") {
        // A colour that was only tried on is not stored, and the garage goes back to the saved one
        // when it reads the preferences.
        if (owned) saveVariant();
        leave();
    }
    AbstractScene::onMenuItemPressed(item);
}

void TorvixerKartSelectColor::updateKeys() {
    // Arrow presses have no use here and are dropped, or the garage would act on them after
    // leaving.
    LevelUtil::BUTTON_LEFT_DOWN = LevelUtil::BUTTON_RIGHT_DOWN = false;
    LevelUtil::BUTTON_UP_DOWN = LevelUtil::BUTTON_DOWN_DOWN = false;
    if (LevelUtil::takeKey(LevelUtil::BUTTON_ACCELERATE_DOWN)) leave();
}

}  // namespace torvixer
