/*
 * Syncs the player record with a test server and compares what both sides hold afterwards. Points
 * won on the device go out under a receipt id; a confirmation settles them, and after a failure
 * they stay local and are sent again. Most tests use sync(), which has finished when it returns,
 * while the PlayerSyncThreads tests start background work through syncUser and must wait for
 * Workers before they look at the results.
 */
#include <thread>

#include "engine/io/Workers.h"
#include "services/Achievements.h"
#include "services/Fixtures.h"
#include "services/TXFacebookManager.h"
#include "support/TestServer.h"

namespace torvixer {
namespace {

class PlayerSync : public testing::Test {
protected:
    PlayerSync() {
        // The server member is already built when this body runs. Requests made by signing in are
        // discarded so that the tests count only their own.
        signIn();
        server.takeRequests();
    }

    static void sync() { client()._doSyncUser(false); }
    std::string onServer(const char* sql) const { return server.query(sql).at(0).at(0); }
    std::string pointsOnServer() const { return onServer("SELECT sum(score) FROM receipts"); }

    TestServer server;
};

TEST_F(PlayerSync, SendsPointsAndResultsWithoutTheToken) {
    record().addPoints(100);
    record().setReceiptUUID("first-receipt");
    record().addStatsForRace(kClubRace, 3, 2500, 9000);

    sync();
    // The second sync has nothing left to send, so its three lists are empty.
    sync();

    const auto requests = server.takeRequests();
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[0].target, "/users/sync/" + record().getUUID() + ".json");
    EXPECT_EQ(requests[0].body,
              R"({"achievements":[],"raceResults":[{"bestLap":2500,"dirty":true,"key":"ios_career_club_at1",)"
              R"("league":"club","position":3,"race":"ios_career","raceTime":9000,"track":"at1"}],)"
              R"("receipts":[{"score":100,"uuid":"first-receipt"}]})");
    EXPECT_EQ(requests[1].body, R"({"achievements":[],"raceResults":[],"receipts":[]})");
    EXPECT_EQ(record().getLocalPoints(), 0);
    EXPECT_EQ(record().getTotalPoints(), 100);
    // A settled receipt id must not be used again, or later points would look like a repeat of the
    // first 100.
    EXPECT_NE(record().getReceiptUUID(), "first-receipt");
}

TEST_F(PlayerSync, SendsTwoResultsAndFourAchievementsAtATime) {
    for (int track = 1; track <= 3; ++track) {
        record().addStatsForRace(fmt::format("ios_career_club_at{}", track), 1, 2500, 9000);
    }
    for (int i = 0; i < 5; ++i) record().addAchievement(Achievements::ACHIEVEMENTS[i]);

    // This sends two of the three results and four of the five achievements. at3 and DriftKing
    // stay behind for the second sync.
    sync();

    EXPECT_THAT(server.takeTargets(),
                ElementsAre(HasSubstr(".json?accessToken=token-of-robin&userId=Robin")));
    EXPECT_THAT(textOf(record().getFirstDirtyRaceStat(0)), HasSubstr("at3"));
    EXPECT_EQ(record().getFirstDirtyAchievement(0), Achievements::DriftKing);

    sync();

    EXPECT_EQ(onServer("SELECT count(*) FROM laps"), "3");
    EXPECT_EQ(onServer("SELECT count(*) FROM achievements"), "5");
}

TEST_F(PlayerSync, HoldsAchievementsBackWithoutALoginOrWhenAskedTo) {
    record().addAchievement(Achievements::Winner);
    // The first sync is asked to hold achievements back; the second runs with a token that does
    // not count as a login. The points still arrive.
    client()._doSyncUser(true);
    TXFacebookManager::ACCESS_TOKEN = "x";
    record().addPoints(10);
    sync();

    EXPECT_EQ(record().getFirstDirtyAchievement(0), Achievements::Winner);
    EXPECT_EQ(pointsOnServer(), "10");
}

TEST_F(PlayerSync, KeepsWhatIsWonWhileTheRequestIsInFlight) {
    record().addPoints(100);
    record().addStatsForRace(kClubRace, 3, 2500, 9000);
    // These changes fall between request and reply. The confirmation may settle only the 100
    // points sent, and the better lap must stay marked for the next sync.
    server.beforeReply([] {
        record().addPoints(50);
        record().addStatsForRace(kClubRace, 3, 2400, 9000);
    });

    sync();
    EXPECT_EQ(record().getTotalPoints(), 150);

    sync();
    EXPECT_EQ(pointsOnServer(), "150");
    EXPECT_EQ(onServer("SELECT min(hundredths) FROM laps"), "2400");
}

TEST_F(PlayerSync, AConfirmationWithoutATotalStillSettlesWhatWasSent) {
    record().setServerPoints(40);
    record().addPoints(10);
    record().addStatsForRace(kClubRace, 3, 2500, 9000);
    for (const char* reply : {R"({"result":true})", R"({"result":true,"user":{}})"}) {
        SCOPED_TRACE(reply);
        server.answerWith(reply);

        sync();

        // The 10 points sent are settled without being added to the known server total, so 40
        // remains and not 50.
        EXPECT_EQ(record().getTotalPoints(), 40);
        EXPECT_EQ(record().getLocalPoints(), 0);
        EXPECT_THAT(record().getFirstDirtyRaceStat(0), IsEmpty());
        // Puts back the points and the mark, so the second reply meets the same state as the
        // first.
        record().addPoints(10);
        record().setDirtyForRace(kClubRace, true);
    }
}

TEST_F(PlayerSync, SavesTheReceiptBeforeItIsSent) {
    record().addPoints(100);
    record().flushIfNecessary();
    // Without a reply there is no confirmation that could cause a later save, so the id in the
    // file must have been written before the request went out.
    server.misbehave(TestServer::Fault::DropReply);

    sync();

    EXPECT_THAT(readWritableFile("_user.json"), HasSubstr(onServer("SELECT id FROM receipts")));
}

TEST_F(PlayerSync, ALateReplyDoesNotUndoALogoutAndNothingIsSentAfterIt) {
    record().addPoints(100);
    server.beforeReply([] { TXFacebookManager::sharedManager()->logout(); });

    // The logout arrives before the reply, and the second sync finds no player signed in and sends
    // nothing. Signing in again brings the 100 points back.
    sync();
    sync();

    EXPECT_EQ(server.takeRequests().size(), 1u);
    EXPECT_EQ(record().getTotalPoints(), 0);
    signIn();
    EXPECT_EQ(record().getTotalPoints(), 100);
}

TEST_F(PlayerSync, LosesAndDoublesNothingWhateverTheServerDoes) {
    using enum TestServer::Fault;
    int won = 0;
    for (const TestServer::Fault fault : {Refuse, CutShort, Garbage, DropReply}) {
        SCOPED_TRACE(static_cast<int>(fault));
        // Each round wins 110 points, so the laps run 3000, 2890, 2780 and 2670, and every one
        // improves on the last.
        const std::string lap = std::to_string(3000 - won);
        record().addStatsForRace(kClubRace, 1, std::stoi(lap), 9000);
        record().addPoints(100);
        server.misbehave(fault);
        sync();
        EXPECT_TRUE(TXServerManager::DID_ERROR);
        EXPECT_EQ(record().getTotalPoints(), won += 100);
        EXPECT_FALSE(record().getFirstDirtyRaceStat(0).empty());

        // After DropReply the server may already hold the 100 points, so the repeat must not count
        // them twice, and the 10 won since must still arrive.
        record().addPoints(10);
        server.behave();
        sync();
        EXPECT_EQ(record().getTotalPoints(), won += 10);
        EXPECT_EQ(pointsOnServer(), std::to_string(won));
        EXPECT_EQ(onServer("SELECT min(hundredths) FROM laps"), lap);
    }
}

using PlayerSyncThreads = PlayerSync;

TEST_F(PlayerSyncThreads, OneSyncRunsAtATimeAndQuittingEndsAStalledOne) {
    record().addPoints(100);
    server.misbehave(TestServer::Fault::Stall);
    client().syncUser(false);
    // The first sync is now surely in flight, so the next call meets a running one and must send
    // nothing.
    server.waitForRequest();
    client().syncUser(false);

    Workers::quit();
    EXPECT_EQ(server.takeRequests().size(), 1u);
    EXPECT_EQ(record().getLocalPoints(), 100);

    Workers::reopen();
    server.behave();
    client().syncUser(false);
    Workers::waitUntilIdle();
    EXPECT_EQ(pointsOnServer(), "100");
}

TEST_F(PlayerSyncThreads, ABackgroundSyncLeavesTheOutcomeOfAScreenAlone) {
    // The wrong code leaves error 300007 for the screen; the sync after it must not clear that.
    client().submitForm("", "", "", "", "", "", "", "", "", "WRONG", 0, false);
    client().syncUser(false);
    Workers::waitUntilIdle();

    EXPECT_EQ(server.takeRequests().size(), 2u);
    EXPECT_TRUE(TXServerManager::DID_ERROR);
    EXPECT_EQ(TXServerManager::LAST_ERROR_ID, "300007");
}

TEST_F(PlayerSyncThreads, SyncsLoginsAndSavesRunTogether) {
    constexpr int kRaces = 20;
    std::jthread shell([](const std::stop_token& stop) {
        while (!stop.stop_requested()) {
            TXFacebookManager::sharedManager()->logout();
            signIn();
            client().getBestLapLeaderboard(kClubRace, true, true);
        }
    });
    for (int race = 0; race < kRaces; ++race) {
        record().addPoints(7);
        record().addStatsForRace(kClubRace, 2, 3000 - race, 9000);
        record().addAchievement(Achievements::ACHIEVEMENTS[race]);
        client().syncUser(false);
        server.waitForRequest();
        server.takeRequests();
        record().flushIfNecessary();
    }
    // Assigning an empty jthread asks the loop to stop and joins it. A round logs in after it logs
    // out, so the player is signed in for the final sync.
    shell = {};
    Workers::waitUntilIdle();
    sync();

    EXPECT_EQ(record().getTotalPoints(), 7 * kRaces);
    EXPECT_EQ(pointsOnServer(), std::to_string(7 * kRaces));
    // The last lap is 3000 - 19 = 2981, which is 3001 - 20.
    EXPECT_EQ(onServer("SELECT min(hundredths) FROM laps"), std::to_string(3001 - kRaces));
}

}  // namespace
}  // namespace torvixer
