/*
 * Drives the menus by script and compares the shell calls recorded meanwhile with the page view
 * expected. Each case plays its script and then takes the calls, so that the next case sees only
 * its own. The steps after the loop carry on from the code wallet in which the last case ends, so
 * that case must stay last.
 */
#include <gmock/gmock.h>

#include "drive/RecordingShell.h"
#include "engine/input/TextInput.h"
#include "menus/Fixtures.h"

namespace torvixer {
namespace {

using testing::ElementsAre;

ShellCall view(const char* path, const char* title) {
    return {"trackEvent", path, title};
}

TEST(Analytics, EachWayOutOfTheMenusIsReportedOnce) {
    makeSeasonedPlayer();
    Journey game({.offline = true});
    // Calls made on the way to the root menu are dropped here, or they would count against the
    // first case.
    game.play("until TorvixerRootMenu\nsettle");
    takeShellCalls();

    const struct {
        const char* script;
        ShellCall view;
    } cases[] = {
        {"open TorvixerModeSelect\ntap globarra_btn\nuntil TorvixerTrackSelect",
         view("/main_menu/globarra", "Globarra")},
        {"open TorvixerModeSelect\ntap challenge_btn\nuntil TorvixerChallengeInstructions",
         view("/main_menu/challenge_mode", "Challenge Mode")},
        {"open TorvixerModeSelect\ntap raceForPrizes_btn\nuntil TorvixerRaceForPrizes",
         view("/main_menu/race_for_prizes/", "Race For Prizes")},
        {"open TorvixerModeSelect\ntap bachievements_btn\nuntil TorvixerAchievements",
         view("/main_menu/achievements", "Achievements")},
        {"set CURRENT_TRACK at2\nopen TorvixerTrackSelect\ntap practice_btn\nuntil TorvixerLoadingScene",
         view("/main_menu/globarra/AT/track2/practice", "Practice")},
        {"open TorvixerModeSelect\ntap enterCode_btn\nuntil TorvixerCodeWallet",
         view("/main_menu/enter_code", "Enter Code")},
    };
    for (const auto& [script, expected] : cases) {
        game.play(script);
        // ElementsAre asks for exactly one call, so a view reported twice fails just as a missing
        // one does.
        EXPECT_THAT(takeShellCalls(), ElementsAre(expected)) << script;
    }

    game.play("tap submit_btn\nuntil TorvixerCodeWalletEnterCode\ntap code_field_btn\ntype PUMPKIN\nstep 1");
    TextInput::focused()->detachKeyboard();
    game.play("step 15\ntap submit_btn\nuntil TorvixerCodeWalletDenied");
    EXPECT_THAT(takeShellCalls(), ElementsAre(view("/main_menu/enter_code/submit", "Submit Code")));
}

}  // namespace
}  // namespace torvixer
