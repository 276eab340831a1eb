// The only place where the race names the screens around it.

#include "core/state/LevelUtil.h"
#include "engine/scene/Director.h"
#include "menus/TorvixerLoadingScene.h"
#include "menus/TorvixerPauseMenu.h"
#include "menus/TorvixerUnloadingScene.h"
#include "race/TorvixerEngine.h"
#include "screens/TorvixerChallengeDriverBegin.h"
#include "screens/TorvixerChallengeDriverEnd.h"

namespace torvixer {
namespace {

constexpr Transition kFade = Transition::fade(0.5f);

}  // namespace

// The race stays beneath the pushed screen and carries on through `appeared` when that one goes.
void TorvixerEngine::pushPauseMenu() {
    Director::shared().push(makeScene<TorvixerPauseMenu>());
}

void TorvixerEngine::pushDriverBegin() {
    Director::shared().push(makeScene<TorvixerChallengeDriverBegin>());
}

void TorvixerEngine::pushDriverEnd() {
    Director::shared().push(makeScene<TorvixerChallengeDriverEnd>());
}

// `GAME_SHOULD` still asks for the restart at this point; `resetGameState` clears it when the next
// race is built.
void TorvixerEngine::replaceWithLoadingScene() {
    Director::shared().replace(makeScene<TorvixerLoadingScene>(), kFade);
}

void TorvixerEngine::replaceWithUnloadingScene() {
    const bool isChallenge = GAME_MODE == GAME_MODE_CHALLENGE;
    // `doRaceComplete` has already hidden a challenge and drawn the empty screen, so there is no
    // picture to fade from.
    Director::shared().replace(makeScene<TorvixerUnloadingScene>(), isChallenge ? Transition{} : kFade);
}

}  // namespace torvixer
