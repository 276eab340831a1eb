/*
 * Plays through the challenge screens, from choosing the number of drivers to the results, and
 * checks the names, times, points and round kept in LevelUtil. Those arrays are static, so the
 * tests fill them directly to stand for an earlier or half-played challenge and then open the
 * screen that reads them. Entry 0 is not shown: row 1 on screen belongs to entry 1.
 */
#include <gmock/gmock.h>

#include "core/state/LevelUtil.h"
#include "core/state/TXUserData.h"
#include "drive/Elements.h"
#include "drive/RecordingShell.h"
#include "race/kart/AbstractKartSprite.h"
#include "support/Journey.h"

namespace torvixer {
namespace {

using testing::Contains;
using testing::Each;

std::string textOf(std::string_view name) {
    return Element::find(name).value().text();
}

TEST(Challenge, OffersTwoToSixDriversAndRemembersTheChoice) {
    Journey game;
    game.play("open TorvixerChallengeSelectDrivers\nexpect numDrivers_txt 2");
    EXPECT_FALSE(game.can("tap prev_btn"));
    // Four taps lead from 2 to 6. The single step back then leaves 5, which must still be there
    // after leaving and returning.
    for (int drivers = 3; drivers <= 6; ++drivers) game.play("tap next_btn");
    EXPECT_FALSE(game.can("tap next_btn"));

    game.play(R"(tap prev_btn
        tap back_btn
        until TorvixerChallengeInstructions
        tap nextRace_btn
        until TorvixerChallengeSelectDrivers
        expect numDrivers_txt 5)");
}

TEST(Challenge, StartsAfreshInThePlayersColour) {
    Journey game;
    // Everything set here is left over from a finished challenge, and starting a new one has to
    // clear it.
    LevelUtil::CHALLENGE_ROUND = 3;
    LevelUtil::CHALLENGER_NAMES.fill("ANN");
    LevelUtil::CHALLENGER_TIMES.fill(1500);
    LevelUtil::CHALLENGER_POINTS.fill(10);
    AbstractKartSprite::TYPE = 2;
    TXUserData::sharedUserData()->setKartVariant(6, 2);

    game.play("open TorvixerChallengeSelectDrivers\ntap next_btn\ntap nextRace_btn");

    EXPECT_EQ(LevelUtil::CHALLENGE_ROUND, 0);
    EXPECT_THAT(LevelUtil::CHALLENGER_NAMES, Each(""));
    EXPECT_THAT(LevelUtil::CHALLENGER_TIMES, Each(0));
    EXPECT_THAT(LevelUtil::CHALLENGER_POINTS, Each(0));
    // The player's colour for kart type 2 was set to 6, and the first driver takes it over.
    EXPECT_EQ(LevelUtil::CHALLENGER_VARIANT[1], 6);
    EXPECT_THAT(
        takeShellCalls(),
        Contains(ShellCall{"trackEvent", "/main_menu/challenge_mode/choose_players/3", "Challenge Begin"}));
}

TEST(Challenge, PassesOverAOneLetterNameAndBlanksTheSpareRows) {
    Journey game;
    LevelUtil::CURRENT_CHALLENGER_ID = 2;
    // The third name is one letter but two bytes in UTF-8, so length has to be counted in letters
    // for it to be passed over. Driver 2 then shows as PLAYER 2 and as --- in the table.
    LevelUtil::CHALLENGER_NAMES = {"", "JO", "É", "LEFT OVER"};
    // Times are in hundredths of a second: 6123 is 61.23 s, shown as 1:01.23.
    LevelUtil::CHALLENGER_TIMES = {0, 6123};
    LevelUtil::CHALLENGER_VARIANT.fill(1);

    game.play(R"(open TorvixerChallengeDriverBegin
        expect name1_txt JO
        expect time1_txt 1:01.23
        expect name2_txt ---
        expect time2_txt 0:00.00
        expect driverName PLAYER 2)");

    // Only two drivers take part, so the name left in entry 3 must not appear.
    EXPECT_EQ(textOf("pos3_txt") + textOf("name3_txt") + textOf("time3_txt"), "");
}

TEST(Challenge, CountsNoRoundWhenTheFirstDriverBacksOut) {
    Journey game;
    TXUserData::sharedUserData()->setControlMode(CONTROL_MODE_AUTO_STEER);
    LevelUtil::GAME_MODE = GAME_MODE_CHALLENGE;

    // The name is typed before backing out, so the results have a driver to list, but with no race
    // driven the round stays at 0 and so does the score.
    game.play(R"(until TorvixerRootMenu
        open TorvixerLoadingScene
        await race_btn
        tap race_btn
        until TorvixerChallengeDriverBegin
        tap driverName_btn
        type ann
        step 1
        tap back_btn
        until TorvixerChallengeResults
        check CHALLENGE_ROUND 0
        expect name1_txt ANN
        expect score1_txt 0)");
}

}  // namespace
}  // namespace torvixer
