/*
 * Builds the mode menu from its package, adapts it to the state of the competition and turns each
 * choice into a game mode and a next scene. CompetitionInfo decides between three layouts: open,
 * announced, or neither. The goTo methods and onCompetitionPressed record a page view, store
 * LevelUtil::GAME_MODE and only then make the next scene. The announcement's banner is different,
 * as it opens a web address and leaves both the mode and the scene alone.
 */
#include "menus/TorvixerModeSelect.h"

#include <algorithm>

#include "core/state/LevelUtil.h"
#include "core/state/TrackInfo.h"
#include "menus/TorvixerRootMenu.h"
#include "menus/TorvixerTrackSelect.h"
#include "screens/TorvixerChallengeInstructions.h"
#include "screens/TorvixerChallengeResults.h"
#include "screens/TorvixerRaceForPrizes.h"
#include "services/CompetitionInfo.h"
#include "services/TXFacebookManager.h"
#include "services/TXGameCenterManager.h"
#include "services/TXTracker.h"

namespace torvixer {
namespace {

/// In design units.
constexpr Point kShadowOffset{2, 2};
// The middle of the banner's right edge. At the largest size it reaches left to x 142 and spans y
// 150 to 410.
constexpr Point kBannerRight{742, 280};
constexpr Size kLargestBanner{600, 260};
/// Where the career button goes when it takes the place of the race for prizes.
constexpr float kLoneButtonX = 533;
constexpr float kLoneCaptionX = 568;

constexpr std::uint8_t kBareOverlayOpacity = 50;

}  // namespace

bool TorvixerModeSelect::init() {
    if (AbstractScene::init()) _init();
    return true;
}

void TorvixerModeSelect::_init() {
    addBackground();
    useZippedMenu("mode_select.zip");
    addDevTools();
    applyTranslation("btitle_txt", "menu.mode_select.title_txt");
    translate("menu.mode_select.", {"compTitle_txt", "compCopy_txt", "findOutMore_txt", "raceForPrizes_txt",
                                    "challenge_txt", "globarra_txt", "HW_message_txt"});
    // Has to follow the translation, because the copy takes over the label's text as it stands at
    // this moment.
    addMessageShadow();
    addCompetitionBanner();
    // An announced competition is not running yet, so it shows its banner and still loses the race
    // for prizes button.
    if (!CompetitionInfo::isCompetitionRunning()) hideRaceForPrizes();
}

void TorvixerModeSelect::addMessageShadow() {
    Label* message = getTextByName("HW_message_txt");
    if (!message) return;
    // The package's label becomes the shadow of a copy.
    Label* copy = addNew<Label>(message->text(), FONT_NAME, message->fontSize(), message->size());
    copy->setAnchor(message->anchor());
    copy->setScale(message->scale());
    copy->setPosition(message->position() + kShadowOffset);
    // Done after the position is set, as hideRaceForPrizes also does when it moves a caption.
    fixPositionForNode(*copy);
    message->setColor(kBlack);
}

void TorvixerModeSelect::addCompetitionBanner() {
    if (CompetitionInfo::isCompetitionRunning()) {
        const Sprite* banner = addBanner("imgStartPage.png");
        // Without the picture there is no tap area, but raceForPrizes_btn still leads to the same
        // handler.
        if (banner) addTapArea(*banner, "competition_btn", [this] { onCompetitionPressed(); });
    } else if (CompetitionInfo::isPreCompetitionRunning()) {
        const Sprite* banner = addBanner("imgPreComp.png");
        // An announcement without an address keeps its banner as a plain picture that does not
        // react to taps.
        if (banner && CompetitionInfo::hasPreCompURL()) {
            addTapArea(*banner, "preCompetition_btn", onPreCompetitionPressed);
        }
    }
}

Sprite* TorvixerModeSelect::addBanner(const std::string& file) {
    Sprite* banner = add(makeWritablePicture(file));
    if (!banner) return nullptr;
    banner->setName("banner");
    banner->setAnchor({1, 0.5f});
    banner->setPosition(kBannerRight);
    // Width and height are limited separately, and smaller pictures are not enlarged. One drawn at
    // 800 by 200 becomes 600 by 200, so its proportions change.
    banner->stretchTo({std::min(banner->size().width * banner->scaleX(), kLargestBanner.width),
                       std::min(banner->size().height * banner->scaleY(), kLargestBanner.height)});
    return banner;
}

// The career button and its caption move only sideways and keep the height the package gave them.
// Each part is looked up by name and skipped if the package lacks it.
void TorvixerModeSelect::hideRaceForPrizes() {
    setVisible({"raceForPrizes_btn", "raceForPrizes_txt"}, false);
    if (Sprite* overlay = getSpriteByName("backgroundOverlay_mc")) overlay->setOpacity(kBareOverlayOpacity);
    if (ImageItem* button = getButtonByName("globarra_btn")) {
        button->setPosition({kLoneButtonX, button->position().y});
    }
    if (Label* caption = getTextByName("globarra_txt")) {
        caption->setPosition({kLoneCaptionX, caption->position().y});
        fixPositionForNode(*caption);
    }
}

void TorvixerModeSelect::appeared() {
    AbstractScene::appeared();
    // Signing in to Game Center is prompted once the menu has appeared, not while it is being
    // built.
    TXGameCenterManager::sharedManager()->triggerGoodTimeToAuthenticate();
}

void TorvixerModeSelect::onMenuItemPressed(MenuItem& item) {
    const std::string& name = item.name();
    if (name == "back_btn") {
        replaceScene(makeScene<TorvixerRootMenu>());
    } else if (name == "halloween_btn") {
        // This button fixes the location first, while globarra_btn goes on with whatever
        // CURRENT_LOCATION already holds.
        LevelUtil::CURRENT_LOCATION = TrackInfo::kBuiltInLocation;
        goToGlobarra();
    } else if (name == "globarra_btn") {
        goToGlobarra();
    } else if (name == "challenge_btn") {
        goToChallenge();
    } else if (name == "raceForPrizes_btn") {
        onCompetitionPressed();
    }
    AbstractScene::onMenuItemPressed(item);
}

void TorvixerModeSelect::goToGlobarra() {
    TXTracker::sharedManager()->trackView("/main_menu/globarra", "Globarra");
    LevelUtil::GAME_MODE = GAME_MODE_GLOBARRA;
    replaceScene(makeScene<TorvixerTrackSelect>());
}

void TorvixerModeSelect::goToChallenge() {
    TXTracker::sharedManager()->trackView("/main_menu/challenge_mode", "Challenge Mode");
    LevelUtil::GAME_MODE = GAME_MODE_CHALLENGE;
    // Round 0 leads to the instructions, and from round 1 on the results come first. The
    // conditional makes just the scene that is chosen.
    replaceScene(LevelUtil::CHALLENGE_ROUND < 1 ? makeScene<TorvixerChallengeInstructions>()
                                                : makeScene<TorvixerChallengeResults>());
}

// Shared by the banner and raceForPrizes_btn, so both record the same view and set the same mode.
void TorvixerModeSelect::onCompetitionPressed() {
    TXTracker::sharedManager()->trackView("/main_menu/race_for_prizes/", "Race For Prizes");
    LevelUtil::GAME_MODE = GAME_MODE_RACE_FOR_PRIZES;
    replaceScene(makeScene<TorvixerRaceForPrizes>());
}

void TorvixerModeSelect::onPreCompetitionPressed() {
    TXTracker::sharedManager()->trackView("/main_menu/pre_competition/", "Pre Competition");
    TXFacebookManager::navigateToURL(CompetitionInfo::values().preCompURL);
}

}  // namespace torvixer
