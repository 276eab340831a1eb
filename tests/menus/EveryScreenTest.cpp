// Opens every screen that the scripted player knows, in four window sizes, and in two of them in every
// language.

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "core/state/LevelUtil.h"
#include "core/text/TXLanguageManager.h"
#include "drive/Elements.h"
#include "drive/Screens.h"
#include "engine/scene/Director.h"
#include "menus/LayoutFaults.h"
#include "menus/TorvixerBonusPopup.h"
#include "menus/TorvixerPurchaseUpgrade.h"
#include "services/Achievements.h"
#include "services/TXUserManager.h"
#include "support/BuiltContent.h"
#include "support/Journey.h"
#include "support/WayOut.h"

namespace torvixer {
namespace {

/// One state in which a screen is looked at. A screen with no row below is looked at once, as it opens.
struct Visit {
    /// Scripts, for before the screen opens and for once it shows.
    std::string before;
    std::string then;
    /// For what a script cannot set.
    void (*prepare)() = nullptr;
    /// The starts of the names of elements that scroll, or lie over the window's edge by design.
    std::vector<std::string> roaming;
    /// The button that turns to the next page, each of which is looked at.
    std::string nextPage;
    /// A script that leaves the screen. Without one the test finds the way itself.
    std::string wayOut;
};

const std::string kLoadRace = "open TorvixerLoadingScene\nawait race_btn";

void offerDearestUpgrade() {
    TorvixerPurchaseUpgrade::UPGRADE_NAME = "kart3_4";
}

const std::multimap<std::string, Visit> kVisits = {
    {"DevTestMenu", {.roaming = {"back"}}},
    {"GlobarraRaceComplete", {.before = "set STAT_LAST_POSITION 1"}},
    {"GlobarraRaceComplete", {.before = "set STAT_LAST_POSITION 6\nset KART_TYPE 3"}},
    {"GlobarraRaceCompletePicture", {.wayOut = "until GlobarraRaceComplete 300"}},
    {"HelloWorld", {.roaming = {"close_btn"}}},
    {"TorvixerAchievementPopup", {.prepare = [] { LevelUtil::addAchievement(Achievements::TopSpeed); }}},
    {"TorvixerAchievements", {.nextPage = "next_btn"}},
    {"TorvixerBonusPopup", {.prepare = [] { TorvixerBonusPopup::VARIANT = 8; }}},
    {"TorvixerBonusPopup", {.prepare = [] { TorvixerBonusPopup::VARIANT = 12; }}},
    {"TorvixerEngine",
     {.before = kLoadRace,
      .then = "step 300",
      .roaming = {"pause_btn"},
      .wayOut = "tap pause_btn\nuntil TorvixerPauseMenu 5\ntap exit_btn\nuntil TorvixerUnloadingScene 300"}},
    {"TorvixerHowToPlay", {.before = "set CONTROL_MODE 2"}},
    {"TorvixerHowToPlay", {.before = "set CONTROL_MODE 1"}},
    {"TorvixerHowToPlay", {.before = "set CONTROL_MODE 1", .then = "tap next_btn"}},
    {"TorvixerHowToPlay", {.before = "set CONTROL_MODE 1", .then = "tap next_btn\ntap next_btn"}},
    {"TorvixerKartSelect", {}},
    {"TorvixerKartSelect", {.before = "set KART_TYPE 3"}},
    {"TorvixerKartSelectColor", {}},
    {"TorvixerKartSelectColor", {.then = "tap kartSkin11_btn"}},
    {"TorvixerLeaderboardBestLap", {.roaming = {"flag_", "stripEnd_"}}},
    // Its rows of capitals stand closer than a line is high.
    {"TorvixerLevelSelect", {.roaming = {""}}},
    {"TorvixerLoadingScene", {.then = "await race_btn"}},
    {"TorvixerPurchaseUpgrade", {.prepare = offerDearestUpgrade}},
    {"TorvixerPurchaseUpgrade", {.then = "tap buyUpgrade_btn", .prepare = offerDearestUpgrade}},
    {"TorvixerRaceForPrizesComplete", {.before = "set STAT_LAST_BEST_LAP 1700"}},
    {"TorvixerRaceForPrizesComplete", {.before = "set STAT_LAST_BEST_LAP 9900"}},
    {"TorvixerRaceForPrizesTerms", {.roaming = {"paragraph_txt"}}},
    {"TorvixerTrackSelect", {.roaming = {"flag_", "stripEnd_"}}},
    {"TorvixerTrackSelect", {.before = "set CURRENT_LOCATION nl", .roaming = {"flag_", "stripEnd_"}}},
    {"TorvixerTrackSelect",
     {.before = "set GAME_MODE 2\nset KART_TYPE 3", .roaming = {"flag_", "stripEnd_"}}},
    // The pictures of its end animation fly in from beyond the window.
    {"TorvixerUnloadingScene", {.roaming = {"moving"}}},
};

/// Developer screens whose code places controls at the sides of a small design area that fills the window's
/// height, so that a narrow window cuts them.
const std::set<std::string> kCutByNarrowWindows = {"DownloadTestBed", "HelloWorld", "UserAccountMenu"};

/// Window points between the edges of a window narrower than 3:2, which cuts the design area at its sides,
/// and every button and text.
float margin(const std::string& screen) {
    const Size window = Director::shared().windowSize();
    return window.width / window.height < 1.5f && !kCutByNarrowWindows.contains(screen) ? 4 : 0;
}

/// Over a blank scene, so that a screen that pops itself has somewhere to go.
constexpr int kDepth = 2;

struct Device {
    int width;
    int height;
    std::string language;
    /// Many screens show more to a player who has signed in, so half the sizes have one.
    bool signedIn;
};

std::vector<Device> everyDevice() {
    if (kSampleContentOnly) return {{800, 480, "de", true}};
    std::vector<Device> devices = {
        {1280, 720, "en", false}, {1024, 768, "en", true}, {800, 600, "en", false}, {1280, 960, "en", true}};
    for (const std::string& language : builtLanguages()) {
        devices.push_back({800, 480, language, true});
        devices.push_back({480, 320, language, false});
    }
    return devices;
}

/// The game as a full challenge and a slow race leave it, which gives the screens their longest figures.
void resetGame() {
    LevelUtil::GAME_MODE = GAME_MODE_GLOBARRA;
    LevelUtil::GAME_SHOULD = GAME_SHOULD_NONE;
    LevelUtil::KART_TYPE = 1;
    LevelUtil::CURRENT_LOCATION = "at";
    LevelUtil::CURRENT_TRACK = "at1";
    LevelUtil::clearAchievements();
    LevelUtil::STAT_LAST_POSITION = 2;
    LevelUtil::STAT_LAST_BEST_LAP = LevelUtil::STAT_LAST_LAP1 = 6888;
    LevelUtil::STAT_LAST_LAP2 = LevelUtil::STAT_LAST_LAP3 = 8888;
    LevelUtil::STAT_LAST_RACE_TIME = 24664;
    LevelUtil::STAT_LAST_BEST_LAP_DIFF = LevelUtil::STAT_LAST_RACE_TIME_DIFF = -1888;
    LevelUtil::STAT_LAST_POINTS = LevelUtil::STAT_LAST_CREDITS = 8888;
    LevelUtil::CHALLENGE_ROUND = 1;
    LevelUtil::CURRENT_CHALLENGER_ID = 2;
    LevelUtil::NUMBER_OF_CHALLENGERS = LevelUtil::kMaxChallengers;
    LevelUtil::CHALLENGER_NAMES.fill("Alexandra");
    LevelUtil::CHALLENGER_TIMES.fill(6888);
    LevelUtil::CHALLENGER_POINTS.fill(188);
    LevelUtil::CHALLENGER_VARIANT.fill(1);
    LevelUtil::challengeSort();
}

class EveryScreen : public testing::TestWithParam<Device> {
protected:
    void open(const std::string& screen, const Visit& visit) {
        Director::shared().clear();
        for (int i = 0; i < kDepth; ++i) Director::shared().push(make<Scene>());
        journey.play("step 1");
        resetGame();
        if (visit.prepare) visit.prepare();
        journey.play(fmt::format("{}\nopen {}\n{}", visit.before, screen, visit.then));
    }

    /// A screen that the one under test pushes is taken away again: only leaving it counts.
    bool findsWayOut(const std::string& screen) {
        return torvixer::findsWayOut(journey, [&] {
            if (Director::shared().depth() > kDepth) {
                Director::shared().pop();
                return false;
            }
            return runningScreen() != screen && Director::shared().isSettled();
        });
    }

    void check(const std::string& screen, const Visit& visit) {
        open(screen, visit);
        ASSERT_EQ(runningScreen(), screen);
        do {
            for (const std::string& fault : layoutFaults(visit.roaming, margin(screen)))
                ADD_FAILURE() << screen << ": " << fault;
        } while (!visit.nextPage.empty() && journey.can("tap " + visit.nextPage));
        if (!visit.wayOut.empty()) {
            journey.play(visit.wayOut);
        } else if (!screensWithoutWayOut().contains(screen) && !findsWayOut(screen)) {
            ADD_FAILURE() << screen << " has no way out";
        }
    }

    Journey journey{{.width = GetParam().width, .height = GetParam().height, .locale = GetParam().language}};
};

TEST_P(EveryScreen, IsWholeAndHasAWayOut) {
    ASSERT_EQ(TXLanguageManager::sharedManager()->getStoredLanguageCode(), GetParam().language);
    if (GetParam().signedIn) journey.play("login\nsettle");
    // No gift may pop up over the screen under test.
    TXUserManager::sharedManager()->setGiftCount(2);
    for (const auto& [screen, factory] : allScreens()) {
        const auto [first, last] = kVisits.equal_range(screen);
        if (first == last) check(screen, {});
        for (auto row = first; row != last; ++row) check(screen, row->second);
    }
}

INSTANTIATE_TEST_SUITE_P(, EveryScreen, testing::ValuesIn(everyDevice()), [](const auto& info) {
    return fmt::format("{}_{}x{}", info.param.language, info.param.width, info.param.height);
});

}  // namespace
}  // namespace torvixer
