/*
 * Shows how a challenge works, then leads on to the choice of drivers or back to the mode select.
 */
#include "screens/TorvixerChallengeInstructions.h"

#include "menus/TorvixerModeSelect.h"
#include "screens/TorvixerChallengeSelectDrivers.h"

namespace torvixer {

bool TorvixerChallengeInstructions::init() {
    if (!AbstractScene::init()) return true;
    addBasicBackground(false);
    useZippedMenu("challenge_instructions.zip");
    // These keys lie under "menu.challenge.", not under the name of the layout as on most result
    // screens.
    translate("menu.challenge.", {"btitle_txt", "welcome_txt", "howToChallenge_txt", "continue_txt"});
    return true;
}

void TorvixerChallengeInstructions::onMenuItemPressed(MenuItem& item) {
    if (item.name() == "nextRace_btn") {
        replaceScene(makeScene<TorvixerChallengeSelectDrivers>());
    } else if (item.name() == "back_btn") {
        replaceScene(makeScene<TorvixerModeSelect>());
    }
    AbstractScene::onMenuItemPressed(item);
}

}  // namespace torvixer
