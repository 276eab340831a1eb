/*
 * Drives the start page and the mode selection through scripts and checks what they report to the
 * outside. The first test sets the player's control preferences and reads the recorded views; the
 * second loads a made-up competition and reads the shell calls that a tap on its banner causes.
 */
#include <gmock/gmock.h>

#include <map>

#include "menus/Fixtures.h"
#include "services/CompetitionInfo.h"
#include "support/TestFiles.h"

namespace torvixer {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

TEST(StartPage, ReportsTheControlsOnceAndOnlyAfterTheyWereChosen) {
    Journey journey;
    journey.play("until TorvixerRootMenu 310");
    EXPECT_THAT(takeViews(), IsEmpty());

    struct Case {
        ControlMode mode;
        ManualControlType type;
        const char* view;
    };
    TXUserData* preferences = TXUserData::sharedUserData();
    for (const Case& choice :
         {Case{CONTROL_MODE_AUTO_STEER, MANUAL_CONTROL_TYPE_B, "/user_prefers_auto_steer"},
          {CONTROL_MODE_MANUAL, MANUAL_CONTROL_TYPE_B, "/user_prefers_full_manual"},
          {CONTROL_MODE_MANUAL, MANUAL_CONTROL_TYPE_A, "/user_prefers_auto_throttle"}}) {
        // Clearing the mark lets each choice be reported again. The page is then opened twice, and
        // exactly one view shows that the second opening stays silent.
        preferences->setBoolForKey("reported_controls", false);
        preferences->setControlMode(choice.mode);
        preferences->setManualControlType(choice.type);
        journey.play("open TorvixerRootMenu\nopen TorvixerRootMenu");
        EXPECT_THAT(takeViews(), ElementsAre(choice.view));
    }
}

void announceCompetition(const std::string& page) {
    // The opening lies in the future, so the competition is announced but not open. A field not
    // listed here reads as an empty string, as values[name] inserts one.
    std::map<std::string, std::string> values = {{"track", "at1"},
                                                 {"openDate", "2098-01-01 00:00:00"},
                                                 {"closeDate", "2099-01-01 00:00:00"},
                                                 {"minVersionIOS", "1"},
                                                 {"preCompURL", page}};
    CompetitionInfo::load([&](const std::string& name) { return values[name]; });
}

TEST(ModeSelect, AnAnnouncedCompetitionHasABannerThatOpensItsPageButCannotBeRaced) {
    Journey journey({.width = 800, .height = 480});
    writeWritableFile("imgPreComp.png", makePng(1200, 300));
    announceCompetition("https://example.org/cup");

    journey.play("open TorvixerModeSelect\nhidden raceForPrizes_btn\ntap preCompetition_btn");

    EXPECT_EQ(element("banner").box(), (Rect{142, 150, 600, 260}));
    EXPECT_EQ(element("globarra_btn").node->position().x, 533);
    EXPECT_THAT(takeShellCalls(),
                ElementsAre(ShellCall{"trackEvent", "/main_menu/pre_competition/", "Pre Competition"},
                            ShellCall{"navigateToURL", "https://example.org/cup"}));

    // Without a page the banner still appears, but there is nothing to tap.
    announceCompetition("");
    journey.play("open TorvixerModeSelect\nawait banner 0");
    EXPECT_FALSE(journey.can("tap preCompetition_btn"));
}

}  // namespace
}  // namespace torvixer
