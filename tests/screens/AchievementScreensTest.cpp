/*
 * Drives the achievements list and the popup shown after a race through short scripts of taps,
 * keys and waits, then looks at the nodes on screen. Achievements are given before a screen opens,
 * because its page count comes from them. The popup tests share a fixture that opens the popup
 * with two achievements and empties the record of shell calls, so that a test sees only the calls
 * it causes.
 */
#include <gmock/gmock.h>

#include "core/data/Http.h"
#include "core/state/LevelUtil.h"
#include "core/ui/AbstractScene.h"
#include "drive/Elements.h"
#include "drive/RecordingShell.h"
#include "engine/draw/TextureCache.h"
#include "services/Achievements.h"
#include "services/TXUserManager.h"
#include "support/Journey.h"

namespace torvixer {
namespace {

using testing::ElementsAre;

// A missing element or one that is no sprite throws here, which fails the test at the lookup.
const Sprite& sprite(const char* name) {
    return dynamic_cast<Sprite&>(*Element::find(name).value().node);
}

TEST(AchievementsList, PagesThroughTheTableAndFadesWhatIsNotEarned) {
    Journey game;
    TXUserManager::sharedManager()->addAchievement(Achievements::SpeedDemon);
    game.play(R"(
open TimeTrialRaceComplete
tap bachievements_btn
until TorvixerAchievements 1
expect achievementsEarned_txt 1/34 EARNED
expect achievementName2_txt SPEED DEMON)");
    EXPECT_EQ(sprite("icon1").opacity(), 140);
    EXPECT_EQ(sprite("icon2").opacity(), 255);
    EXPECT_FALSE(game.can("tap prev_btn"));

    // Four rows a page make 34 achievements fill eight pages and two rows of a ninth, so eight
    // taps reach the end. Images are numbered from 0, which is why the 34th shows number 33.
    for (int page = 1; page < 9; ++page) game.play("tap next_btn");
    game.play("expect numberOfAchievementpages_txt 9/9\nexpect achievementName2_txt BEACH\nhidden icon3");
    EXPECT_EQ(sprite("icon2").texture(), TextureCache::shared().load("achievement33.png"));
    EXPECT_EQ(Element::find("achievementDescription3_txt").value().text(), "");
    EXPECT_FALSE(game.can("tap next_btn"));

    game.play(R"(
tap prev_btn
await icon4 1
# This button must not open a second list.
tap bachievements_btn
tap back_btn
until TimeTrialRaceComplete 1)");
}

class AchievementPopup : public testing::Test {
protected:
    AchievementPopup() {
        LevelUtil::addAchievement(Achievements::Winner);
        LevelUtil::addAchievement(Achievements::HandsFree);
        game.play("open GlobarraRaceComplete\nuntil TorvixerAchievementPopup 10");
        takeShellCalls();
    }

    // The steps after the release give the popup time to act before the next key arrives.
    void press(const std::string& key) { game.play("key down " + key + "\nkey up " + key + "\nstep 4"); }

    // Members are built before the constructor body runs, so the game already has these addresses
    // when the popup opens.
    Journey game{{.addresses = {.twitterUrl = "https://one.example/",
                                .facebookUrl = "https://two.example/",
                                .facebookPageUrl = "https://two.example/torvixer"}}};
};

TEST_F(AchievementPopup, KeysTurnItsPagesWithinTheListAndCloseIt) {
    // Already on the first page, so this key must change nothing. The second press to the right
    // below tests the other end in the same way.
    press("left");
    game.play("expect numberOfAchievementPages_txt 1/2");
    EXPECT_EQ(Element::find("achievementNote_txt").value().text(), "WINNER\nWIN A RACE.");

    press("right");
    press("right");
    game.play("expect numberOfAchievementPages_txt 2/2");
    EXPECT_EQ(sprite("icon").texture(), TextureCache::shared().load("achievement11.png"));

    press("enter");
    game.play("until GlobarraRaceComplete 1");
}

// The list opens on top of the popup. Coming back must find page 2 and the open share panel as
// they were, and a login that arrives while the panel shows must swap the login texts and button
// for the logged-in text.
TEST_F(AchievementPopup, KeepsItsPageAndPanelUnderTheListAndFollowsTheLogin) {
    game.play(R"(
tap next_btn
hidden shareTwitter_btn
tap tellTheWorld_btn
tap achievements_btn
until TorvixerAchievements 1
tap back_btn
expect numberOfAchievementPages_txt 2/2
hidden tellTheWorld_txt
tap toggle_btn
hidden shareFacebook_btn
hidden loggedinDesc_txt
tap facebookLogin_btn
step 5
login
await loggedinDesc_txt 70
hidden loginDesc_txt
hidden facebookLogin_btn)");
}

TEST_F(AchievementPopup, SharesOpenTheSitesWithTheEscapedTexts) {
    const auto text = [](const std::string& key) {
        return Http::escape(AbstractScene::getText("menu.achievement." + key));
    };

    game.play("tap tellTheWorld_btn\ntap shareTwitter_btn\ntap shareFacebook_btn");

    // The match is exact and in order: each share is tracked first and then opens its site, with
    // no other calls. The page address is itself a parameter, so its colon and slashes are escaped
    // too.
    EXPECT_THAT(
        takeShellCalls(),
        ElementsAre(
            ShellCall{"trackEvent", "/main_menu/race_complete/share/twitter", "Share Achievement Twitter"},
            ShellCall{"navigateToURL", "https://one.example/home?status=" + text("twiterShare_content")},
            ShellCall{"trackEvent", "/main_menu/race_complete/share/facebook", "Share Achievement Facebook"},
            ShellCall{"navigateToURL", "https://two.example/sharer.php?t=" + text("fbShare_title") +
                                           "&u=https%3A%2F%2Ftwo.example%2Ftorvixer"}));
}

TEST_F(AchievementPopup, EveryAchievementsNoteFits) {
    // The fixture has already added two achievements; they go first so that each one is added once
    // and gets one page.
    LevelUtil::clearAchievements();
    const int total = Achievements::getTotalAchievements();
    for (int i = 0; i < total; ++i) LevelUtil::addAchievement(Achievements::ACHIEVEMENTS[i]);
    game.play("open TorvixerAchievementPopup");

    for (int page = 1; page <= total; ++page) {
        const Element note = Element::find("achievementNote_txt").value();
        EXPECT_FALSE(note.isClipped()) << note.text();
        EXPECT_THAT(note.text(), testing::Not(testing::HasSubstr("MISSING")));
        // Asking whether the tap can be done also does it, and that is what turns the page for the
        // next round. On the last page it must fail.
        EXPECT_EQ(game.can("tap next_btn"), page < total);
    }
}

}  // namespace
}  // namespace torvixer
