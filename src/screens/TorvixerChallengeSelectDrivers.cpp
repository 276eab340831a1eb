/*
 * Keeps the number of drivers in a LevelUtil static rather than in the scene, so a choice outlives
 * this screen. The arrow buttons move that number by one within its limits, and updateChallengers
 * then shows it and switches off an arrow that has reached its end. The race button alone clears
 * what the last challenge left behind, just before the track selection takes over.
 */
#include "screens/TorvixerChallengeSelectDrivers.h"

#include <fmt/core.h>

#include <algorithm>

#include "core/state/LevelUtil.h"
#include "core/state/TXUserData.h"
#include "menus/TorvixerTrackSelect.h"
#include "race/kart/AbstractKartSprite.h"
#include "screens/TorvixerChallengeInstructions.h"
#include "services/TXTracker.h"

namespace torvixer {
namespace {

constexpr int kMinChallengers = 2;

// The number of drivers is not touched, because by now it already describes the new challenge.
void forgetLastChallenge() {
    LevelUtil::clearStats();
    LevelUtil::CHALLENGER_NAMES = {};
    LevelUtil::CHALLENGER_POINTS = {};
    LevelUtil::CHALLENGE_ROUND = 0;
}

/// The race gives each further driver the next plain colour.
void giveFirstDriverThePlayersColour() {
    // Kart types count from 1. With a type outside the classes, VARIANT keeps its present value,
    // and that value still goes to slot 1.
    const int kartType = AbstractKartSprite::TYPE;
    if (kartType >= 1 && kartType <= LevelUtil::kKartClasses) {
        AbstractKartSprite::VARIANT = TXUserData::sharedUserData()->getKartVariant(kartType);
    }
    LevelUtil::CHALLENGER_VARIANT[1] = AbstractKartSprite::VARIANT;
}

}  // namespace

bool TorvixerChallengeSelectDrivers::init() {
    if (!AbstractScene::init()) return true;
    addBasicBackground(false);
    useZippedMenu("challenge_select_drivers.zip");
    translate("menu.challenge.", {"btitle_txt", "selectNumberDrivers_txt", "race_txt"});
    updateChallengers();
    return true;
}

void TorvixerChallengeSelectDrivers::onMenuItemPressed(MenuItem& item) {
    const std::string& name = item.name();
    if (name == "back_btn") {
        replaceScene(makeScene<TorvixerChallengeInstructions>());
    } else if (name == "prev_btn") {
        addChallengers(-1);
    } else if (name == "next_btn") {
        addChallengers(1);
    } else if (name == "nextRace_btn") {
        startChallenge();
    }
    AbstractScene::onMenuItemPressed(item);
}

void TorvixerChallengeSelectDrivers::addChallengers(int count) {
    int& drivers = LevelUtil::NUMBER_OF_CHALLENGERS;
    // Stepping past an end changes nothing: 2 drivers minus 1 gives 1, which is clamped back to 2.
    drivers = std::clamp(drivers + count, kMinChallengers, LevelUtil::kMaxChallengers);
    updateChallengers();
}

void TorvixerChallengeSelectDrivers::updateChallengers() {
    const int drivers = LevelUtil::NUMBER_OF_CHALLENGERS;
    setText("numDrivers_txt", std::to_string(drivers));
    setPagingEnabled("prev_btn", drivers > kMinChallengers);
    setPagingEnabled("next_btn", drivers < LevelUtil::kMaxChallengers);
}

void TorvixerChallengeSelectDrivers::startChallenge() {
    TXTracker::sharedManager()->trackView(
        fmt::format("/main_menu/challenge_mode/choose_players/{}", LevelUtil::NUMBER_OF_CHALLENGERS),
        "Challenge Begin");
    forgetLastChallenge();
    giveFirstDriverThePlayersColour();
    replaceScene(makeScene<TorvixerTrackSelect>());
}

}  // namespace torvixer
