/*
 * Runs the points and best-lap boards against a test server and checks both what they ask for and
 * what they show. The fixture waits for the main menu and throws away the requests made until
 * then, so each test sees only its own. Pressing a tab starts fetches behind a wait overlay, and
 * their replies fill fixed rows of labels: five for each of the two points boards and five for
 * each of the three tracks. Later tests make the server refuse or stall, to show that rows are
 * cleared and that no wait outlasts its limit.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "core/data/JSONUtil.h"
#include "core/data/NumberUtil.h"
#include "core/state/LevelUtil.h"
#include "core/state/TXUserData.h"
#include "core/text/TXLanguageManager.h"
#include "drive/Elements.h"
#include "drive/RecordingShell.h"
#include "engine/draw/Label.h"
#include "engine/io/Workers.h"
#include "screens/LapBoardFetch.h"
#include "services/TXUserManager.h"
#include "support/Journey.h"
#include "support/TestServer.h"

namespace torvixer {
namespace {

using namespace std::chrono_literals;
using testing::Contains;
using testing::Each;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::UnorderedElementsAre;

/// Six entries from rank 37, with a stray value among them, a player who is not listed and one with no name.
constexpr std::string_view kOddBoard = R"({"result": true, "position": 37,
    "usernames": [7, {"uid": "a", "name": "Ann"}, {"uid": "c", "name": ""}, {"uid": "a", "name": "Twin"}],
    "scores": [{"fid": "a", "notoriety": 90, "bestLap": 1501, "isMe": true}, 5,
               {"fid": "b", "notoriety": 80, "bestLap": 1502}, {"fid": "c", "notoriety": 70, "bestLap": 1503},
               {"fid": "a", "notoriety": 60, "bestLap": 1504}, {"fid": "a", "notoriety": 50, "bestLap": 1505},
               {"fid": "a", "notoriety": 40, "bestLap": 1506}]})";

// What rows() gives for three empty cells: nothing but the two bars between them.
constexpr std::string_view kBlankRow = "||";

// Names are made of column and row, such as name3_txt. A cell that is missing or is no label
// throws.
Label& cell(std::string_view column, int row) {
    return dynamic_cast<Label&>(*Element::find(fmt::format("{}{}_txt", column, row)).value().node);
}

/// Each as "rank|name|score".
std::vector<std::string> rows(std::string_view scoreColumn, int first, int last) {
    std::vector<std::string> shown;
    for (int row = first; row <= last; ++row) {
        shown.push_back(fmt::format("{}|{}|{}", cell("position", row).text(), cell("name", row).text(),
                                    cell(scoreColumn, row).text()));
    }
    return shown;
}

Options offline() {
    Options options;
    options.offline = true;
    return options;
}

class Leaderboards : public testing::Test {
protected:
    Leaderboards() {
        game.play("until TorvixerRootMenu\nsettle");
        server.takeRequests();
    }

    /// Presses a button and lets the fetch behind the wait overlay run.
    void choose(const std::string& button) { game.play("tap " + button + "\nstep 5\nhidden waiting_txt"); }

    // With auto steering, holding the up key is enough to finish the race. Settling before the
    // track screen opens gives the result time to reach the server, which the boards are then
    // asked for.
    void driveACareerRace() {
        LevelUtil::CONTROL_MODE = CONTROL_MODE_AUTO_STEER;
        game.play(R"(open TorvixerLoadingScene
            await race_btn
            tap race_btn
            until TorvixerEngine
            key down up
            until TorvixerUnloadingScene
            key up up
            until TorvixerAchievementPopup
            settle
            open TorvixerTrackSelect)");
    }

    // The server is declared after the game and so goes away first.
    Journey game{offline()};
    TestServer server;
};
using LeaderboardThreads = Leaderboards;

TEST_F(Leaderboards, ShowThePlayersRaceUntilTheServerIsGone) {
    TXUserManager::sharedManager()->setGiftCount(2);
    signIn("Robin");
    driveACareerRace();
    const int points = TXUserManager::sharedManager()->getTotalPoints();
    // A row with 0 points would prove little, so the race has to have earned some.
    ASSERT_GT(points, 0);

    game.play("tap bestLaps_btn\nuntil TorvixerLeaderboardBestLap");
    EXPECT_THAT(
        rows("time", 1, 2),
        ElementsAre("1|ROBIN|" + NumberUtil::formatTimeScore(LevelUtil::STAT_LAST_BEST_LAP), kBlankRow));
    // Only the first track was driven, so the ten rows of the other two stay blank.
    EXPECT_THAT(rows("time", 6, 15), Each(kBlankRow));
    EXPECT_THAT(takeShellCalls(), Contains(ShellCall{"login"}));

    game.play("tap bleaderboard_btn\nuntil TorvixerLeaderboardPoints");
    const std::string ownRow = fmt::format("1|Robin|{}", points);
    EXPECT_THAT(rows("score", 1, 2), ElementsAre(ownRow, kBlankRow));
    EXPECT_THAT(rows("score", 6, 7), ElementsAre(ownRow, kBlankRow));

    // From here on the fetches fail. The rows filled before must be emptied, not left standing
    // under a tab they do not belong to.
    server.misbehave(TestServer::Fault::Refuse);
    choose("ever_btn");
    EXPECT_THAT(rows("score", 1, 10), Each(kBlankRow));
    game.play("tap back_btn\nuntil TorvixerLeaderboardBestLap");
    choose("ever_btn");
    EXPECT_THAT(rows("time", 1, 15), Each(kBlankRow));
    game.play("tap back_btn\nuntil TorvixerTrackSelect");
}

TEST_F(Leaderboards, AskForThePointsThatTheTabsName) {
    const std::string country = TXLanguageManager::sharedManager()->getCountryId();
    const auto expectRequests = [&](const std::string& board, const std::string& scope) {
        // Each choice asks twice, first for the friends and then for the chosen scope, with five
        // entries in both.
        EXPECT_THAT(server.takeTargets(),
                    ElementsAre(HasSubstr(board + "/facebook/5/"), HasSubstr(board + "/" + scope + "/5/")));
    };
    game.play("open TorvixerLeaderboardPoints\nexpect country_txt GB\nhidden inviteFriends_btn");
    expectRequests("/notoriety_week/bestLap/overall", country);
    // The tabs that are already chosen cannot be pressed.
    EXPECT_FALSE(game.can("tap thisWeek_btn") || game.can("tap territory_btn") ||
                 game.can("tap friends_btn"));

    const std::array<std::string, 3> choices[] = {
        {"global_btn", "/notoriety_week/bestLap/overall", "all"},
        {"top_btn", "/notoriety_week/bestLap/top", "all"},
        {"ever_btn", "/notoriety/bestLap/top", "all"},
        {"you_btn", "/notoriety/bestLap/you", "all"},
        {"territory_btn", "/notoriety/bestLap/you", country},
        {"thisWeek_btn", "/notoriety_week/bestLap/you", country},
    };
    // The choices add up: each button changes one part of the request and the rest carries over.
    // After ever_btn, for example, you_btn still asks for the all-time board.
    for (const auto& [button, board, scope] : choices) {
        choose(button);
        expectRequests(board, scope);
    }
    // This button leads to the board already open, so it must fetch nothing.
    choose("bleaderboard_btn");
    EXPECT_THAT(server.takeTargets(), ElementsAre());
}

TEST_F(Leaderboards, KeepEachBoardToItsOwnFiveRows) {
    // Only the scope board gets this reply. Row 6 is the first of the friends' board and stays
    // blank, although the reply holds a sixth entry.
    server.answerWith(kOddBoard, 200, "/all/");
    game.play("open TorvixerLeaderboardPoints");
    choose("global_btn");
    EXPECT_THAT(rows("score", 1, 6), ElementsAre("37|Ann|90", "38|Mystery driver|80", kBlankRow, "40|Ann|60",
                                                 "41|Ann|50", kBlankRow));

    server.answerWith(kOddBoard, 200, "_at2");
    game.play("open TorvixerLeaderboardBestLap");
    EXPECT_THAT(rows("time", 5, 11),
                ElementsAre(kBlankRow, "37|ANN|0:15.01", "38|MYSTERY DRIVER|0:15.02",
                            "39|MYSTERY DRIVER|0:15.03", "40|ANN|0:15.04", "41|ANN|0:15.05", kBlankRow));
    // The entry marked isMe is picked out in yellow; the others are white.
    EXPECT_EQ(cell("time", 6).color(), (Color{245, 218, 0}));
    EXPECT_EQ(cell("time", 7).color(), (Color{255, 255, 255}));
}

// The alias gives these tests a suite name of their own, so that a filter can pick them, while the
// fixture stays the same.
TEST_F(LeaderboardThreads, FetchTheThreeTracksOnceForEachChoice) {
    const auto expectRequests = [&](const std::string& location, const std::string& choice) {
        const auto track = [&](int n) {
            return HasSubstr(fmt::format("_super_{}{}{}/", location, n, choice));
        };
        // The three tracks are fetched on worker threads and may arrive in any order, but there
        // must be exactly one request for each.
        EXPECT_THAT(server.takeTargets(), UnorderedElementsAre(track(1), track(2), track(3)));
    };
    LevelUtil::KART_TYPE = 2;
    game.play("open TorvixerLeaderboardBestLap");
    expectRequests("at", "_week/bestLap/overall");
    choose("instance9");
    expectRequests("at", "_week/bestLap/top");
    choose("left_btn");
    expectRequests("ca", "_week/bestLap/top");
    choose("ever_btn");
    expectRequests("ca", "/bestLap/top");
    choose("instance8");
    expectRequests("ca", "/bestLap/overall");

    // The location chosen on the board has to be the one the track screen shows afterwards.
    game.play(R"(expect track3_txt CA3
        tap back_btn
        until TorvixerTrackSelect
        expect countryTrack_txt CANADA)");
}

TEST_F(LeaderboardThreads, GiveUpOnAStalledBoardWhileTheGamesClockStandsStill) {
    const auto now = LapBoardFetch::Clock::now;
    server.misbehave(TestServer::Fault::Stall, "_at1");
    {
        const LapBoardFetch stalled("ios_career_club_at1", true, true);
        // Waiting for the request makes sure that the worker is really held up by the server and
        // not merely slow to start.
        server.waitForRequest();
        // The deadline is real time. With the game's clock standing still, only this lets the wait
        // end, and an empty reply means that none came.
        EXPECT_TRUE(stalled.replyBy(now() + 20ms).empty());
    }

    // The abandoned worker is still at it, and holds up nobody.
    server.answerWith(kOddBoard);
    const LapBoardFetch next("ios_career_club_at1", true, true);
    // The hour is a ceiling and not a delay: the reply ends the wait as soon as it is there.
    EXPECT_EQ(JSONUtil::intValueForKey(L"position", next.replyBy(now() + 1h)), 37);
}

TEST_F(LeaderboardThreads, StopWaitingForTheBoardsOnceTheGameIsQuitting) {
    using WallClock = std::chrono::steady_clock;
    server.misbehave(TestServer::Fault::Stall);
    // Taken before the screen opens, because the quit check counts its half second from here and
    // the time held includes the opening.
    const auto start = WallClock::now();
    // As the desktop shell's check sees a window closed half a second in.
    Workers::setQuitCheck([&] { return WallClock::now() - start > 500ms; });
    game.play("open TorvixerLeaderboardBestLap");
    const std::chrono::duration<double> held = WallClock::now() - start;
    // The check refers to start on this stack frame, so it has to be removed before the test
    // returns.
    Workers::setQuitCheck(nullptr);

    // The boards' own wait is 15 s; opening the screen under the sanitizers takes a few seconds of its own.
    EXPECT_LT(held, 10s);
    EXPECT_THAT(rows("time", 1, 15), Each(kBlankRow));
    RecordProperty("held seconds", std::to_string(held.count()));
}

}  // namespace
}  // namespace torvixer
