/*
 * Opens the career result screen with prepared lap statistics, points and achievements, then
 * checks its texts and the popup that may come over it. One result raises at most one of these
 * popups, with achievements ahead of the gift and the gift ahead of the rating prompt. The wait
 * for that prompt is counted in opened results, so every opening in a test matters, even one that
 * shows another popup.
 */
#include <gmock/gmock.h>

#include "core/state/LevelUtil.h"
#include "drive/Elements.h"
#include "drive/RecordingShell.h"
#include "drive/Screens.h"
#include "engine/draw/Label.h"
#include "menus/TorvixerBonusPopup.h"
#include "services/Achievements.h"
#include "services/TXUserManager.h"
#include "support/Journey.h"
#include "support/TestFiles.h"

namespace torvixer {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::Not;

constexpr const char* kRatingUrl = "https://example.org/rate";
constexpr int kPointsForGift = 1'000'000;

class CareerResult : public testing::Test {
protected:
    CareerResult() { game.play("until TorvixerRootMenu"); }

    /// Answers the screen that is on top once the result has had time to raise a popup.
    std::string showResult() {
        game.play("open GlobarraRaceComplete\nstep 10");
        return runningScreen();
    }

    /// 0 when the prompt stays away.
    int resultsUntilRatePrompt() {
        // Eight openings exceed the longest wait expected here, which is five. Each opening counts
        // towards the prompt, so a second call measures the wait from the previous answer.
        for (int results = 1; results <= 8; ++results) {
            if (showResult() == "TorvixerRatePopup") return results;
        }
        return 0;
    }

    // The element must exist and be a Label; the cast to a reference throws for another kind of
    // node.
    static Color colorOf(const char* name) {
        return dynamic_cast<Label&>(*Element::find(name).value().node).color();
    }

    Journey game{{.addresses = {.ratingUrl = kRatingUrl}}};
    TXUserManager& record = *TXUserManager::sharedManager();
};

// Times are in hundredths of a second: 6127 is 61.27 s and shows as 1:01.27, and 18510 shows as
// 3:05.10. Differences carry their sign, and position 2 brings up badge2 alone.
TEST_F(CareerResult, ShowsThePlaceTheTimesAndHowTheyCompare) {
    LevelUtil::STAT_LAST_POSITION = 2;
    LevelUtil::STAT_LAST_BEST_LAP = 6127;
    LevelUtil::STAT_LAST_BEST_LAP_DIFF = -150;
    LevelUtil::STAT_LAST_RACE_TIME = 18510;
    LevelUtil::STAT_LAST_RACE_TIME_DIFF = 40;
    LevelUtil::STAT_LAST_CREDITS = 80;
    record.addPoints(12);

    showResult();

    game.play(R"(
expect fastestLap_txt 1:01.27
expect fastestLapDifference_txt -1.50
expect totalTime_txt 3:05.10
expect totalTimeDifference_txt +0.40
expect youWon_txt YOU WON 80 CREDITS
expect points_txt 12
await badge2 1
hidden badge1
hidden badge6)");
    // A negative difference means a faster lap and is green; a positive one is red.
    EXPECT_EQ(colorOf("fastestLapDifference_txt"), (Color{29, 225, 33}));
    EXPECT_EQ(colorOf("totalTimeDifference_txt"), (Color{218, 33, 74}));
}

TEST_F(CareerResult, TheRankingButtonSignsInAndThenOpensTheBoard) {
    showResult();
    game.play("hidden leaderboard_btn\ntap facebook_btn");
    // The tap only asks the shell to sign in. The buttons change places after the script's login
    // step delivers the answer.
    EXPECT_THAT(takeShellCalls(), Contains(ShellCall{"login"}));

    game.play(R"(
login
await leaderboard_btn 70
hidden facebook_btn
tap leaderboard_btn
until TorvixerLeaderboardPoints)");
}

TEST_F(CareerResult, AchievementsComeBeforeTheGiftAndStillCountTowardsTheRatePrompt) {
    record.addPoints(kPointsForGift);
    LevelUtil::addAchievement(Achievements::Winner);
    ASSERT_EQ(showResult(), "TorvixerAchievementPopup");
    game.play("tap close_btn\nstep 30");
    // Closing the popup uncovers the same result, and the gift that is already due does not follow
    // until another result is opened.
    EXPECT_EQ(runningScreen(), "GlobarraRaceComplete");

    // With the achievement still listed, its popup would come first again and hide the gift.
    LevelUtil::clearAchievements();
    ASSERT_EQ(showResult(), "TorvixerBonusPopup");
    EXPECT_EQ(TorvixerBonusPopup::VARIANT, 8);
    EXPECT_THAT(takeShellCalls(), Contains(ShellCall{"trackEvent", "/get_gift_1", "Get Gift"}).Times(1));
    game.play("tap chooseKart_btn\nuntil TorvixerKartSelectColor 60");

    // This is the third result, the same count at which the prompt appears when nothing else comes
    // up.
    EXPECT_EQ(showResult(), "TorvixerRatePopup");
}

// The first prompt comes with the third result; after this answer it takes five more.
TEST_F(CareerResult, NotNowPutsTheRatePromptOffForLonger) {
    ASSERT_EQ(resultsUntilRatePrompt(), 3);

    game.play("tap notNow_btn\nuntil GlobarraRaceComplete 1");

    EXPECT_EQ(resultsUntilRatePrompt(), 5);
}

TEST_F(CareerResult, NeverEndsTheRatePromptsAndOpensNothing) {
    ASSERT_EQ(resultsUntilRatePrompt(), 3);

    game.play("tap never_btn\nuntil GlobarraRaceComplete 1");

    // The answer is saved as 1 for never and 2 for having rated, while 0 means that none was
    // given.
    EXPECT_THAT(readWritableFile("_user.json"), HasSubstr(R"("rate_this_app":1)"));
    EXPECT_THAT(takeShellCalls(), Not(Contains(Contains("navigateToURL"))));
    // Zero here stands for eight further results without a prompt.
    EXPECT_EQ(resultsUntilRatePrompt(), 0);
}

TEST_F(CareerResult, RatingOpensTheLinkAndIsSaved) {
    ASSERT_EQ(resultsUntilRatePrompt(), 3);

    game.play("tap ok_btn\nuntil GlobarraRaceComplete 1");

    EXPECT_THAT(readWritableFile("_user.json"), HasSubstr(R"("rate_this_app":2)"));
    EXPECT_THAT(takeShellCalls(), Contains(ShellCall{"navigateToURL", kRatingUrl}));
}

TEST_F(CareerResult, ClosingTheRatePromptGivesNoAnswer) {
    ASSERT_EQ(resultsUntilRatePrompt(), 3);

    game.play("tap one\nuntil GlobarraRaceComplete 1");

    EXPECT_EQ(record.getRateThisApp(), 0);
}

}  // namespace
}  // namespace torvixer
