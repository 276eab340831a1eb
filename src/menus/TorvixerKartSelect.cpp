/*
 * Lets the player change class, colour and upgrade, keeping kartIndex (from 0) in step with
 * LevelUtil::KART_TYPE (from 1). Class pictures from the layout are diverted onto one strip, which
 * update slides towards the chosen class. Buttons and arrow keys end in the same do methods. These
 * only mark the spinning kart as out of date, and the next update replaces it with the colour
 * stored in the preferences.
 */
#include "menus/TorvixerKartSelect.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <utility>

#include "core/state/TXUserData.h"
#include "engine/io/PropertyList.h"
#include "menus/SpinningKart.h"
#include "menus/TorvixerKartSelectColor.h"
#include "menus/TorvixerLevelSelect.h"
#include "menus/TorvixerPurchaseUpgrade.h"
#include "menus/TorvixerTrackSelect.h"
#include "race/kart/KartDefinition.h"
#include "services/TXUserManager.h"

namespace torvixer {
namespace {

// Levels run from 0 to kMaxUpgrade, which makes one button more than the highest level.
constexpr int kUpgradeButtons = LevelUtil::kMaxUpgrade + 1;

constexpr Point kPreviewPosition{154.49998f, 324};
constexpr float kPreviewScale = 1.4f;

/// Where the chosen class's picture stands.
constexpr Point kStage{430, 240};
// Well above kFadeDistance, so at rest the neighbouring pictures are fully transparent.
constexpr float kPictureSpacing = 500;
/// The share of the remaining way that the strip slides in a frame.
constexpr float kStripEasing = 0.125f;
/// The strip lies above the panels beside the stage, so a picture has faded out when it is this far off.
constexpr float kFadeDistance = 160;

/// The number from 1 to `count` that makes `name` out of the pattern; 0 when there is none.
int numberIn(std::string_view name, fmt::format_string<int&> pattern, int count) {
    // Whole names are compared: "upgrade2_btn" gives 2, while a number above count gives 0, which
    // callers can test as false.
    for (int number = 1; number <= count; ++number) {
        if (name == fmt::format(pattern, number)) return number;
    }
    return 0;
}

// Buttons count from 1 and levels from 0. The key also depends on KART_TYPE, so that must be set
// before this or ownsUpgrade is used for a new class.
std::string upgradeKey(int button) {
    return TXUserManager::keyForUpgradeLevel(LevelUtil::KART_TYPE, button - 1);
}

bool ownsUpgrade(int button) {
    return TXUserManager::sharedManager()->hasUpgradeLevel(LevelUtil::KART_TYPE, button - 1);
}

}  // namespace

bool TorvixerKartSelect::init() {
    if (!AbstractScene::init()) return true;
    kartIndex = LevelUtil::KART_TYPE - 1;
    addBackground();
    useZippedMenu("kart_select.zip");
    createSpinningKart();
    // The pictures were gathered while the menu loaded. Placing the strip at once opens the screen
    // on the current class instead of sliding to it.
    if (kartsLayer) placeStrip(restingStripX());
    addDevTools();

    applyTranslation("btitle_txt", "menu.kart_select.title_txt");
    applyTranslation("race_txt", "menu.track_select.race_txt");
    translate("menu.kart_select.",
              {"kartStats_txt", "upgrades_txt", "change_txt", "stat1_txt", "stat2_txt", "stat3_txt",
               "stat4_txt", "upgrade1_txt", "upgrade2_txt", "upgrade3_txt", "upgrade4_txt"});
    showEquippedUpgrade();
    updateEveryFrame();
    return true;
}

void TorvixerKartSelect::entered() {
    AbstractScene::entered();
    // Entering again after an offer redraws the prices and labels, so a level just bought shows as
    // owned.
    showEquippedUpgrade();
}

Sprite* TorvixerKartSelect::createSpriteWithDictionary(const PropertyList& element, bool addToContainer) {
    const int kartType = numberIn(element["name"].text(), "kart{}_mc", LevelUtil::kKartClasses);
    if (kartType == 0) return AbstractScene::createSpriteWithDictionary(element, addToContainer);

    createKartsLayer();
    // False keeps the picture out of the usual container, because it joins the strip instead.
    Sprite* picture = AbstractScene::createSpriteWithDictionary(element, false);
    if (!picture) return nullptr;
    // Class 1 stands at x 430, class 2 at 930 and class 3 at 1430, all relative to the strip.
    picture->setPosition(kStage + Point{kPictureSpacing * static_cast<float>(kartType - 1), 0});
    kartsLayer->add(picture->shared_from_this());
    // A plain pointer; the strip holds the picture, so this list must not outlive the strip's
    // children.
    classPictures.push_back(picture);
    return picture;
}

void TorvixerKartSelect::createKartsLayer() {
    if (!kartsLayer) kartsLayer = addNew<Layer>();
}

float TorvixerKartSelect::restingStripX() const {
    return -kPictureSpacing * static_cast<float>(kartIndex);
}

void TorvixerKartSelect::placeStrip(float x) {
    kartsLayer->setPosition({x, kartsLayer->position().y});
    for (Sprite* picture : classPictures) {
        // With the strip at -500, class 2 lies at -500 + 930 - 430 = 0 and is opaque. At 80 off,
        // fade is 0.5 and the opacity 255 * 0.75, rounded to 191. From 160 on it is 0.
        const float fade = std::min(std::abs(x + picture->position().x - kStage.x) / kFadeDistance, 1.f);
        picture->setOpacity(static_cast<std::uint8_t>(std::lround(255 * (1 - fade * fade))));
    }
}

void TorvixerKartSelect::update(float /*dt*/) {
    // Each frame covers an eighth of what is left: from 0 towards -500 the strip goes to -62.5,
    // then to about -117.2. The speed therefore depends on the frame rate, not on dt.
    if (kartsLayer) placeStrip(std::lerp(kartsLayer->position().x, restingStripX(), kStripEasing));
    // Several changes within one frame cost a single rebuild.
    if (std::exchange(needsRebuild, false)) createSpinningKart();
}

void TorvixerKartSelect::createSpinningKart() {
    const int kartType = kartIndex + 1;
    AbstractKartSprite::TYPE = kartType;
    // Read from the preferences, so a new colour has to be saved before the rebuild. Both values
    // must be set before renew, since the new kart takes its look from them.
    AbstractKartSprite::VARIANT = TXUserData::sharedUserData()->getKartVariant(kartType);
    spinningKart = SpinningKart::renew(spinningKart, *this, kPreviewPosition, kPreviewScale);

    setKartClassText("kartAndLeague_txt", kartType, LetterCase::Upper);
    setPagingEnabled("prev_btn", kartType > 1);
    setPagingEnabled("next_btn", kartType < LevelUtil::kKartClasses);
}

void TorvixerKartSelect::showEquippedUpgrade() {
    // Offering an unowned level here would bring the offer back each time it was declined.
    const int button = LevelUtil::KART_UPGRADE + 1;
    // The fallback is button 1, which stands for level 0.
    selectUpgrade(ownsUpgrade(button) ? button : 1);
}

void TorvixerKartSelect::selectUpgrade(int button) {
    // Returns before anything here changes, so the equipped level and its labels stay as they are
    // during the offer.
    if (!ownsUpgrade(button)) return TorvixerPurchaseUpgrade::offer(upgradeKey(button), button - 1);
    for (int other = 1; other <= kUpgradeButtons; ++other) showUpgradeState(other, other == button);
    LevelUtil::KART_UPGRADE = button - 1;
    showStatBars();
}

// A button shows its price while unowned, otherwise whether it is equipped or just owned. Only the
// equipped one is disabled.
void TorvixerKartSelect::showUpgradeState(int button, bool equipped) {
    const bool forSale = !ownsUpgrade(button);
    setEnabled(fmt::format("upgrade{}_btn", button), !equipped);
    setVisible(fmt::format("coin{}", button), forSale);
    setText(fmt::format("upgradeState{}_txt", button),
            forSale ? std::to_string(TXUserManager::costForUpgrade(upgradeKey(button)))
                    : getText(equipped ? "menu.kart_select.equipped" : "menu.kart_select.own"));
}

std::unique_ptr<AbstractKartDefinition> TorvixerKartSelect::getKartDefinition() {
    return AbstractKartDefinition::forKart(LevelUtil::KART_TYPE, LevelUtil::KART_UPGRADE);
}

void TorvixerKartSelect::showStatBars() {
    const auto definition = getKartDefinition();
    if (!definition) return;
    for (std::size_t index = 0; index < definition->statBars.size(); ++index) {
        Sprite* bar = getSpriteByName(fmt::format("stat{}", index + 1));
        if (bar) bar->setScaleX(definition->statBars[index]);
    }
}

void TorvixerKartSelect::doNext() {
    // The class shown is kartIndex + 1, so the next one is kartIndex + 2. At the last class min
    // returns that class, and selectClass then changes nothing.
    selectClass(std::min(kartIndex + 2, LevelUtil::kKartClasses));
}

void TorvixerKartSelect::doPrev() {
    // The previous class number equals kartIndex; at the first class that is 0, which max lifts to
    // 1.
    selectClass(std::max(kartIndex, 1));
}

void TorvixerKartSelect::selectClass(int kartType) {
    kartIndex = kartType - 1;
    if (kartType == LevelUtil::KART_TYPE) return;
    TXUserData* preferences = TXUserData::sharedUserData();
    // Must precede selectUpgrade, whose ownership check and price key are those of KART_TYPE.
    LevelUtil::KART_TYPE = kartType;
    preferences->setKartType(kartType);
    needsRebuild = true;
    // The preference holds a level, while selectUpgrade expects the button number, one higher.
    selectUpgrade(preferences->getKartUpgrade(kartType, 0) + 1);
}

void TorvixerKartSelect::doUp() {
    stepToOwnedVariant(AbstractKartSprite::prevVariant);
}

void TorvixerKartSelect::doDown() {
    stepToOwnedVariant(AbstractKartSprite::nextVariant);
}

// Steps at least once, then on past colours the player does not own. At least one colour that step
// can reach must be owned, as the loop ends only on such a one.
void TorvixerKartSelect::stepToOwnedVariant(void (*step)()) {
    step();
    while (!TXUserManager::sharedManager()->hasKartVariant(AbstractKartSprite::VARIANT)) step();
    needsRebuild = true;
    saveKartPreference();
}

void TorvixerKartSelect::saveKartPreference() const {
    TXUserData::sharedUserData()->setKartVariant(AbstractKartSprite::VARIANT, kartIndex + 1);
}

void TorvixerKartSelect::onMenuItemPressed(MenuItem& item) {
    const std::string& name = item.name();
    if (name == "choose_btn") {
        LevelUtil::KART_TYPE = kartIndex + 1;
        replaceScene(makeScene<TorvixerLevelSelect>());
    } else if (name == "back_btn" || name == "race_btn") {
        replaceScene(makeScene<TorvixerTrackSelect>());
    } else if (name == "change_btn" || name == "change2_btn") {
        replaceScene(makeScene<TorvixerKartSelectColor>());
    } else if (name == "next_btn") {
        doNext();
    } else if (name == "prev_btn") {
        doPrev();
    } else if (name == "up_btn") {
        doUp();
    } else if (name == "down_btn") {
        doDown();
    } else if (const int button = numberIn(name, "upgrade{}_btn", kUpgradeButtons)) {
        selectUpgrade(button);
        // selectUpgrade itself leaves KART_UPGRADE alone for an unowned level, so the level stored
        // is the one equipped.
        TXUserData::sharedUserData()->setKartUpgrade(LevelUtil::KART_UPGRADE, LevelUtil::KART_TYPE);
    }
    // The base handler also hears of the presses dealt with above.
    AbstractScene::onMenuItemPressed(item);
}

void TorvixerKartSelect::updateKeys() {
    if (LevelUtil::takeKey(LevelUtil::BUTTON_LEFT_DOWN)) doPrev();
    if (LevelUtil::takeKey(LevelUtil::BUTTON_RIGHT_DOWN)) doNext();
    if (LevelUtil::takeKey(LevelUtil::BUTTON_UP_DOWN)) doUp();
    if (LevelUtil::takeKey(LevelUtil::BUTTON_DOWN_DOWN)) doDown();
    if (LevelUtil::takeKey(LevelUtil::BUTTON_ACCELERATE_DOWN)) replaceScene(makeScene<TorvixerTrackSelect>());
}

}  // namespace torvixer
