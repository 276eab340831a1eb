/*
 * Plays text scripts through the prize race's screens, from mode menu and race to result, entry
 * form, terms and code wallet, while a test server answers the game's requests. A test may load
 * its own competition, and does so before it opens the screen that depends on it. The helpers work
 * by element and scene names, so they need the game to be on the right screen when called.
 * Outcomes are read back from the visible elements, the server's table of entries, and the
 * requests and shell calls recorded on the way.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include <map>

#include "core/state/LevelUtil.h"
#include "core/state/TXUserData.h"
#include "core/ui/AbstractScene.h"
#include "engine/input/TextInput.h"
#include "engine/scene/Director.h"
#include "menus/Fixtures.h"
#include "services/CompetitionInfo.h"
#include "services/TXUserManager.h"
#include "support/Journey.h"
#include "support/TestServer.h"

namespace torvixer {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

/// An open competition that has no codes, no opt-in and no required answer, unless `values` say otherwise.
void describeCompetition(std::map<std::string, std::string> values) {
    // insert leaves existing keys alone, so a test's own values win and only the gaps get
    // defaults: with track given as UK2, the track stays UK2 and just the two dates are added.
    values.insert(
        {{"track", "at1"}, {"openDate", "2000-01-01 00:00:00"}, {"closeDate", "2099-01-01 00:00:00"}});
    // A name missing from the map reads as an empty string, because operator[] creates it. The
    // callback refers to this function's own parameter, so it must not be called after the return.
    CompetitionInfo::load([&](const std::string& name) { return values[name]; });
}

// Answers an empty string when no field has the focus, which focused() reports as null.
std::string focusedField() {
    return TextInput::focused() ? TextInput::focused()->name() : "";
}

class Prizes : public testing::Test {
protected:
    Prizes() {
        server.setCodes("PUMPKIN\nHAIRPIN\n");
        game.play("until TorvixerRootMenu");
    }

    // Builds the button's name from the field's, so "email" taps email_field_btn. The tap must
    // give a field the focus, since focused() is dereferenced unchecked to put the keyboard away.
    // The steps at the end let the form settle before the next tap.
    void fill(std::string_view field, std::string_view text) {
        game.play(fmt::format("tap {}_field_btn\ntype {}\nstep 1", field, text));
        TextInput::focused()->detachKeyboard();
        game.play("step 15");
    }

    // Call this once per opened form: agree_btn is a toggle, so a second tap would withdraw the
    // agreement and disable submitting.
    void fillWhatIsRequired() {
        fill("firstName", "Zoë");
        fill("lastName", "O'Neil");
        fill("email", "zoe@example.org");
        game.play("tap agree_btn");
    }

    // Needs a screen whose submit_btn leads to code entry. The outcome completes the name of the
    // scene to wait for, so "Denied" means TorvixerCodeWalletDenied. The outcome screens have such
    // a button too, which is why calls can follow one another.
    void submitCode(std::string_view code, std::string_view outcome) {
        game.play("tap submit_btn\nuntil TorvixerCodeWalletEnterCode");
        fill("code", code);
        game.play(fmt::format("tap submit_btn\nuntil TorvixerCodeWallet{} 10", outcome));
    }

    void startTheRace() {
        game.play("until TorvixerLoadingScene\nawait race_btn\ntap race_btn\nuntil TorvixerEngine");
    }

    // The key stays down until the unloading scene appears and is released only there, so the kart
    // is driven right up to the end of the race.
    void finishTheRace() {
        game.play(
            "key down up\nuntil TorvixerUnloadingScene\nkey up up\nuntil TorvixerRaceForPrizesComplete");
    }

    Journey game{[] {
        Options options;
        options.offline = true;
        return options;
    }()};
    // Members are built in declaration order: the game exists before this server and before record
    // is bound to the shared manager, and the server is torn down before the game.
    TestServer server;
    TXUserManager& record = *TXUserManager::sharedManager();
};

// The player's kart settings of 3 and 2 are replaced by 1 and 0 once the prize race is chosen. No
// competition is described here, so the test runs with the one the game already has.
TEST_F(Prizes, ASloppyLapMissesTheTargetAndACleanOneEntersTheDraw) {
    game.play(R"(tap play_btn
until TorvixerModeSelect
set KART_TYPE 3
set KART_UPGRADE 2
tap raceForPrizes_btn
until TorvixerRaceForPrizes
tap submit_btn
until TorvixerChooseControls
check KART_TYPE 1
check KART_UPGRADE 0
tap auto_btn)");
    startTheRace();
    // Letting go of the key for 300 steps costs the time that makes this lap miss the target. The
    // second race has no such pause.
    game.play("key down up\nstep 700\nkey up up\nstep 300");
    finishTheRace();
    game.play("hidden enterDraw_btn\nhidden enterDraw_txt\ntap raceAgain_btn");
    startTheRace();
    finishTheRace();

    game.play("tap enterDraw_btn\nuntil TorvixerRaceForPrizesForm");
    fillWhatIsRequired();
    fill("code", "pumpkin");
    // Visiting the terms must not disturb the form: submitting works afterwards without another
    // tap on agree_btn, and the contact choice made before the visit arrives as "y".
    game.play(R"(tap agreeToContact_btn
tap terms_btn
until TorvixerRaceForPrizesTerms
tap close_btn
until TorvixerRaceForPrizesForm
tap submit_btn
until TorvixerRaceForPrizesThanks
tap continue_btn
until TorvixerModeSelect)");

    // The form sends the time in seconds while the game counts hundredths, so 10.11 has to come
    // back as 1011. Rounding before the cast keeps a floating-point remainder from costing a
    // hundredth. The nested matcher also demands exactly one entry, with the typed "pumpkin"
    // stored in capitals.
    EXPECT_THAT(
        server.query("SELECT code, form ->> 'firstName', form ->> 'lastName', form ->> 'emailAddress', "
                     "form ->> 'optIn1st', CAST(round(100 * (form ->> 'time')) AS INTEGER) FROM entries"),
        ElementsAre(ElementsAre("PUMPKIN", "Zoë", "O'Neil", "zoe@example.org", "y",
                                std::to_string(LevelUtil::STAT_LAST_BEST_LAP))));
    const std::vector<ShellCall> calls = takeShellCalls();
    // Two calls, one for each race driven above.
    EXPECT_THAT(calls, Contains(Contains(testing::EndsWith("/main_menu/race_for_prizes/race"))).Times(2));
    EXPECT_THAT(calls, Contains(Contains("Race For Prizes Form")));
}

TEST_F(Prizes, OnlyATrackOfTheCatalogueIsRacedAndAMissingOneIsFetchedFirst) {
    game.play("set GAME_MODE 3");
    describeCompetition({{"track", "../x1"}});
    game.play(
        "open TorvixerRaceForPrizes\ntap submit_btn\nuntil TorvixerModeSelect 60\ncheck CURRENT_TRACK at1");
    // The unknown track name must not find its way into a request path. The player is sent back to
    // the mode menu with CURRENT_TRACK still at1.
    EXPECT_THAT(server.takeTargets(), testing::Each(testing::Not(HasSubstr(".."))));

    // The track's name gives the location uk, and the league "super" gives kart type 2. The label
    // still reads DOWNLOAD TRACK when the screen returns, so the track has not arrived and racing
    // is not yet offered.
    describeCompetition({{"track", "UK2"}, {"league", "super"}});
    game.play(R"(open TorvixerRaceForPrizes
expect raceNow_txt DOWNLOAD TRACK
tap submit_btn
until TrackDownload
check CURRENT_LOCATION uk
check KART_TYPE 2
until TorvixerRaceForPrizes
expect raceNow_txt DOWNLOAD TRACK)");
}

TEST_F(Prizes, TheResultShowsBothTimesToTheHundredthAndPassesALapOnTheTarget) {
    // Laps are in hundredths of a second. A lap equal to the target passes. A target of 16.219 is
    // cut to 16.21 rather than rounded, so 1622 fails. A target that is no number shows nothing
    // and lets even 9999 pass.
    const struct {
        const char* target;
        int lap;
        const char* shownLap;
        const char* shownTarget;
        bool passes;
    } cases[] = {
        {"10.11", 1011, "0:10.11", "0:10.11", true},
        {"10.11", 1012, "0:10.12", "0:10.11", false},
        {"16.219", 1622, "0:16.22", "0:16.21", false},
        {"soon", 9999, "1:39.99", "", true},
    };
    for (const auto& [target, lap, shownLap, shownTarget, passes] : cases) {
        SCOPED_TRACE(fmt::format("{} against {}", lap, target));
        describeCompetition({{"targetTime", target}});
        game.play(fmt::format("set STAT_LAST_BEST_LAP {}\nopen TorvixerRaceForPrizesComplete", lap));
        EXPECT_EQ(element("time_txt").text(), shownLap);
        // A hidden label counts as empty, whatever text it may still hold.
        EXPECT_EQ(element("targetTime_txt").isVisible() ? element("targetTime_txt").text() : "", shownTarget);
        EXPECT_EQ(element("enterDraw_btn").isVisible(), passes);
    }
}

// WITHDRAWN is not among the server's codes but was added first, so the form offers it first. A
// general failure keeps that code on offer, while error 300007 drops it and brings up HAIRPIN.
TEST_F(Prizes, ARefusedEntryKeepsTheAnswersAndOffersTheNextCode) {
    record.addCode("WITHDRAWN");
    record.addCode("HAIRPIN");
    game.play("open TorvixerRaceForPrizesForm\nexpect code_field WITHDRAWN");
    fillWhatIsRequired();
    // The popup's own button is called submit_btn as well, so the second tap dismisses the popup
    // and does not send the form again.
    const auto submitInVain = [&](const std::string& error) {
        game.play("tap submit_btn\nuntil TorvixerErrorPopup 10");
        EXPECT_EQ(element("errorDesc_txt").text(), AbstractScene::getText(error));
        game.play("tap submit_btn\nuntil TorvixerRaceForPrizesForm\nexpect firstName_field Zoë");
    };

    server.misbehave(TestServer::Fault::Refuse);
    submitInVain("error.000000");
    game.play("expect code_field WITHDRAWN");
    server.behave();
    submitInVain("error.300007");
    EXPECT_THAT(server.query("SELECT code FROM entries"), IsEmpty());

    game.play("expect code_field HAIRPIN\ntap submit_btn\nuntil TorvixerRaceForPrizesThanks");
    EXPECT_THAT(server.query("SELECT code, form ->> 'optIn1st' FROM entries"),
                ElementsAre(ElementsAre("HAIRPIN", "n")));
    // One code was dropped by the refusal and the other spent by the entry, so neither is left.
    EXPECT_EQ(record.getTotalUnusedCodes(), 0);
}

TEST_F(Prizes, TheFormAsksOnlyForWhatTheCompetitionRequires) {
    describeCompetition({{"form_dob", "y"}, {"form_code", "y"}});
    // An earlier consent is stored, yet this competition does not ask for one. The entry must
    // therefore say "n", and the stored "true" must survive for later competitions.
    TXUserData::sharedUserData()->setStringForKey("form_optIn", "true");
    game.play(R"(open TorvixerRaceForPrizesForm
hidden code_field
hidden enterYourCode_txt
hidden agreeToContact_btn
expect firstName_txt FIRST NAME
expect dateOfBirth_txt DATE OF BIRTH*
tap agree_btn)");
    // Overlong input is cut while typing: 311 becomes 31 and 19999 becomes 1999. The postcode
    // loses its é and keeps the seven digits.
    fill("day", "311");
    fill("year", "19999");
    fill("postcode", "1234567é");
    fill("address1", "1 Pit Lane");
    fill("address2", "Kerbton");
    // The agreement is given, so the missing month alone blocks submitting. Next the date is
    // complete but the second tap has withdrawn the agreement, which blocks it as well.
    EXPECT_FALSE(element("submit_btn").isEnabled());
    fill("month", "12");
    game.play("tap agree_btn");
    EXPECT_FALSE(element("submit_btn").isEnabled());

    game.play("tap agree_btn\ntap submit_btn\nuntil TorvixerRaceForPrizesThanks");
    EXPECT_THAT(
        server.query("SELECT form ->> 'day', form ->> 'month', form ->> 'year', form ->> 'postCode', "
                     "form ->> 'address1', form ->> 'address2', code, form ->> 'optIn1st' FROM entries"),
        ElementsAre(ElementsAre("31", "12", "1999", "1234567", "1 Pit Lane", "Kerbton", "", "n")));
    EXPECT_EQ(TXUserData::sharedUserData()->getStringForKey("form_optIn", ""), "true");
}

TEST_F(Prizes, TheFormRemembersItsAnswersButNeitherTheCodeNorTheAgreement) {
    game.play("open TorvixerRaceForPrizesForm");
    fillWhatIsRequired();
    fill("code", "HAIRPIN");
    game.play(R"(tap agreeToContact_btn
tap back_btn
until TorvixerRaceForPrizesComplete
open TorvixerRaceForPrizesForm
expect email_field zoe@example.org
expect code_field < Tap Here >)");
    fill("code", "PUMPKIN");
    // The required answers are back and a code is typed, so only the forgotten agreement can keep
    // the button disabled. The contact choice is remembered, as the "y" below shows.
    EXPECT_FALSE(element("submit_btn").isEnabled());
    game.play("tap agree_btn\ntap submit_btn\nuntil TorvixerRaceForPrizesThanks");
    EXPECT_THAT(server.query("SELECT form ->> 'optIn1st' FROM entries"), ElementsAre(ElementsAre("y")));
}

TEST_F(Prizes, TheKeyboardWalksThroughTheFieldsWhichSlideToOneHeight) {
    game.play("open TorvixerRaceForPrizesForm\nhidden next_btn\ntap firstName_field_btn\nstep 15");
    EXPECT_FALSE(element("prev_btn").isEnabled());
    // Both heights are taken once the first field has settled. Every later field must slide to the
    // same height within one unit, and the button must stay where it is.
    const float fieldY = element("firstName").box().centre().y;
    const float buttonY = element("next_btn").box().y;
    for (const std::string name :
         {"lastName", "email", "day", "month", "year", "code", "address1", "address2", "postcode"}) {
        game.play("tap next_btn\nstep 15");
        EXPECT_EQ(focusedField(), name + "_field");
        EXPECT_NEAR(element(name).box().centre().y, fieldY, 1);
        EXPECT_NEAR(element("next_btn").box().y, buttonY, 1);
    }
    game.play("tap prev_btn");
    EXPECT_EQ(focusedField(), "address2_field");
    // The first tap goes from address2 to postcode, the last field. The second goes past the end,
    // which closes the keyboard and returns the scene to its origin.
    game.play("tap next_btn\ntap next_btn\nstep 15\nhidden next_btn");
    EXPECT_EQ(Director::shared().runningScene()->position(), Point{});
}

TEST_F(Prizes, TheTermsFollowADragAndGlideToTheirEnd) {
    game.play("open TorvixerRaceForPrizesTerms");
    const auto lastLineY = [] { return element("paragraph_txt").box().y; };
    const float start = lastLineY();
    ASSERT_LT(start, 0);

    // The text is already at its beginning, so pulling it further back moves nothing. The 30 units
    // that follow count from where the finger turned, at 100, not from where it went down. The
    // pause before lifting it leaves no speed for a glide.
    game.play("touch down 1 300 200\ntouch move 1 300 100\nstep 1");
    EXPECT_EQ(lastLineY(), start);
    game.play("touch move 1 300 130\nstep 60\ntouch up 1 300 130\nstep 60");
    EXPECT_NEAR(lastLineY(), start + 30, 1);

    // A quick flick with a slight backward twitch before release. The finger covers a net 19 units
    // and the glide has to do the rest, stopping with the last line inside the lowest quarter of
    // the window.
    game.play(
        "touch down 1 300 100\ntouch move 1 300 120\nstep 1\ntouch move 1 300 119\nstep 3\n"
        "touch up 1 300 119\nstep 300");
    EXPECT_GT(lastLineY(), 0);
    EXPECT_LT(lastLineY(), Director::shared().windowSize().height / 4);
}

TEST_F(Prizes, TheWalletKeepsAValidCodeAndExplainsEachRefusal) {
    game.play(R"(open TorvixerModeSelect
tap enterCode_btn
until TorvixerCodeWallet
expect codeCounter_txt 0)");
    const int credits = record.getCredits();
    submitCode("Pumpkin", "ConfirmCode");
    game.play("expect codeCounter_txt 1");

    // Empties the record of requests, so that the check below proves the repeated code was refused
    // without asking the server. The comparison ignores case.
    server.takeRequests();
    submitCode("pumpKIN", "Denied");
    game.play("expect yourCodesSaved_txt CODE HAS ALREADY BEEN ADDED\nexpect addAnother_txt TRY AGAIN");
    EXPECT_THAT(server.takeTargets(), IsEmpty());

    submitCode("ABCDEFGHIJKLMNOPQRSTUéWXYZ", "Denied");
    game.play("expect addAnother_txt TRY ANOTHER");
    EXPECT_EQ(element("yourCodesSaved_txt").text(), AbstractScene::getText("error.300007"));
    // Only the 21 letters before the é reach the server.
    EXPECT_THAT(server.takeTargets(), ElementsAre(HasSubstr("/ABCDEFGHIJKLMNOPQRSTU/")));

    server.misbehave(TestServer::Fault::Refuse);
    submitCode("HAIRPIN", "Denied");
    // A failed request says nothing about the code itself, hence TRY AGAIN, where an invalid code
    // gets TRY ANOTHER.
    game.play("expect addAnother_txt TRY AGAIN");
    EXPECT_EQ(element("yourCodesSaved_txt").text(), AbstractScene::getText("error.000000"));
    // Only the accepted code earned credits; the three refusals added none.
    EXPECT_EQ(record.getCredits(), credits + 1000);

    game.play("tap submit_btn\nuntil TorvixerCodeWalletEnterCode");
    EXPECT_FALSE(element("submit_btn").isEnabled());
    game.play(R"(tap close_btn
until TorvixerModeSelect 10
tap enterCode_btn
until TorvixerCodeWallet
expect codeCounter_txt 1
tap back_btn
until TorvixerModeSelect 10)");
}

}  // namespace
}  // namespace torvixer
