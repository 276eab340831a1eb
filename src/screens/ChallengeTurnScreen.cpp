/*
 * Shows the standings by best lap and a driver's kart over a paused race, and returns to that race
 * by popping itself. The only answer it leaves behind is LevelUtil::GAME_SHOULD, which endRace
 * sets and resumeRace leaves alone.
 */
#include "screens/ChallengeTurnScreen.h"

#include "core/data/NumberUtil.h"
#include "core/state/LevelUtil.h"
#include "engine/scene/Director.h"
#include "menus/SpinningKart.h"
#include "screens/ChallengeStandings.h"
#include "screens/TableRow.h"

namespace torvixer {
namespace {

constexpr float kKartScale = 1.8f;

}  // namespace

void ChallengeTurnScreen::addStandingsLook(const std::string& package) {
    addBasicBackground(true);
    useZippedMenu(package);
    translate("menu.challenge.", {"btitle_txt"});
    // Covers every place, including those without a driver, whose name is empty and whose time is
    // 0.
    for (const Standing& row : standingsByLap()) updateScoreByIndex(row.position, row.name, row.score);
}

void ChallengeTurnScreen::updateScoreByIndex(int position, const std::string& name, int time) {
    fillTableRow(*this, position, {"name", name},
                 {{"pos", placeWord(position)}, {"time", NumberUtil::formatTimeScore(time)}});
}

void ChallengeTurnScreen::addKartOf(int driver, Point position) {
    // The variant is static state and not an argument, so it has to be set before the kart is
    // made.
    AbstractKartSprite::VARIANT = LevelUtil::CHALLENGER_VARIANT[driver];
    SpinningKart::renew(nullptr, *this, position, kKartScale);
}

void ChallengeTurnScreen::onMenuItemPressed(MenuItem& item) {
    if (item.name() == "back_btn") {
        endRace();
    } else {
        AbstractScene::onMenuItemPressed(item);
    }
}

void ChallengeTurnScreen::resumeRace() {
    Director::shared().pop();
}

void ChallengeTurnScreen::endRace() {
    // Set before the pop, so that the request is in place when the race is on top again.
    LevelUtil::GAME_SHOULD = GAME_SHOULD_QUIT;
    resumeRace();
}

}  // namespace torvixer
