// Brings up, in every language, the texts that a screen shows only now and then.

#include <fmt/core.h>
#include <gtest/gtest.h>

#include "core/state/TrackInfo.h"
#include "core/text/TXLanguageManager.h"
#include "menus/Fixtures.h"
#include "menus/LayoutFaults.h"
#include "menus/TorvixerPurchaseUpgrade.h"
#include "services/Achievements.h"
#include "services/CompetitionInfo.h"
#include "services/TXServerManager.h"
#include "support/BuiltContent.h"

namespace torvixer {
namespace {

constexpr int kUpgradeLevels = 4;
constexpr int kFirstCustomColour = 8;
constexpr int kColours = 12;

// The parameter is a language code and becomes the Journey's locale, so each test runs once a
// language.
class OccasionalTexts : public testing::TestWithParam<std::string> {
protected:
    OccasionalTexts() { makeSeasonedPlayer(); }

    // Faults are added as non-fatal failures that quote the script, so one run lists them for
    // every screen a test visits. Flags may leave the window, since their strip scrolls.
    void lookAfter(const std::string& script) {
        journey.play(script);
        for (const std::string& fault : layoutFaults({"flag_"})) ADD_FAILURE() << script << ": " << fault;
    }

    void lookAtOffer(const std::string& item) {
        TorvixerPurchaseUpgrade::UPGRADE_NAME = item;
        lookAfter("open TorvixerPurchaseUpgrade");
    }

    Journey journey{{.width = 800, .height = 480, .locale = GetParam()}};
};

TEST_P(OccasionalTexts, OfAchievementsFit) {
    for (const auto& id : Achievements::ACHIEVEMENTS) LevelUtil::addAchievement(id);
    lookAfter("open TorvixerAchievementPopup");
    // Opening shows the first page, so the taps begin with page 2 and end on the last.
    for (int page = 2; page <= Achievements::getTotalAchievements(); ++page) lookAfter("tap next_btn");
}

TEST_P(OccasionalTexts, OfLocationsFit) {
    for (const std::string_view track : TrackInfo::TRACKS) {
        // One track a location is enough here: of at1, at2 and at3 only at3 passes.
        if (!track.ends_with('3')) continue;
        lookAfter(fmt::format("set CURRENT_LOCATION {}\nset CURRENT_TRACK {}\nopen TorvixerTrackSelect",
                              TrackInfo::locationOf(track), track));
        lookAfter("open TorvixerLoadingScene");
    }
}

TEST_P(OccasionalTexts, OfTheGarageFit) {
    TXUserManager* record = TXUserManager::sharedManager();
    for (int kart = 1; kart <= LevelUtil::kKartClasses; ++kart) {
        for (int level = 2; level <= kUpgradeLevels; ++level)
            lookAtOffer(fmt::format("kart{}_{}", kart, level));
        const std::string owned = fmt::format("kart{}_2", kart);
        // Credits for the full price are added first, so the purchase does not depend on what the
        // player already has.
        record->addCredits(TXUserManager::costForUpgrade(owned));
        ASSERT_TRUE(record->buyUpgrade(owned));
        lookAfter(fmt::format("set KART_TYPE {}\nopen TorvixerKartSelect", kart));
        lookAfter("open TorvixerTrackSelect");
    }
    for (int colour = kFirstCustomColour; colour <= kColours; ++colour) {
        lookAtOffer(fmt::format("variant_{}", colour));
    }
}

TEST_P(OccasionalTexts, OfErrorsFit) {
    TXServerManager::DID_ERROR = true;
    for (const char* key : {"error.000000", "error.300007"}) {
        // The message is looked up while the Journey runs in the language under test, so it is
        // measured in that language.
        TXServerManager::LAST_ERROR_DESCRIPTION = TXLanguageManager::sharedManager()->getText(key);
        lookAfter("open TorvixerErrorPopup");
        lookAfter("open TorvixerCodeWalletDenied");
    }
}

TEST_P(OccasionalTexts, OfACompetitionAbroadThatAsksForEverythingFit) {
    // Answers us1 for the track and y for every other field, which turns on each thing the form
    // can ask for.
    CompetitionInfo::load([](const std::string& name) { return name == "track" ? "us1" : "y"; });
    lookAfter("open TorvixerRaceForPrizes");
    lookAfter("open TorvixerRaceForPrizesForm");
}

TEST_P(OccasionalTexts, OfAChallengeAmongUnnamedDriversFit) {
    lookAfter("open TorvixerChallengeSelectDrivers\ntap nextRace_btn\nuntil TorvixerTrackSelect");
    lookAfter("set CHALLENGE_ROUND 88\nset CURRENT_TRACK mx3\nopen TorvixerChallengeDriverBegin");
    lookAfter("open TorvixerChallengeDriverEnd");
    lookAfter("open TorvixerChallengeResults");
}

// With sample content alone, just de is tested. Both branches of the conditional must share a
// type, hence the explicit set. The language serves as the test's name.
INSTANTIATE_TEST_SUITE_P(, OccasionalTexts,
                         testing::ValuesIn(kSampleContentOnly ? std::set<std::string>{"de"}
                                                              : builtLanguages()),
                         [](const auto& info) { return info.param; });

}  // namespace
}  // namespace torvixer
