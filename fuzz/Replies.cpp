// Any bytes as the web service's reply to each call the game makes: login, sync, both leaderboards, a code,
// a prize entry and a language pack. Each call gets the same reply, over real HTTP from a local server.
#include "FuzzFolders.h"
#include "services/TXServerManager.h"
#include "services/TXUserManager.h"
#include "support/TestServer.h"

using namespace torvixer;

namespace {

void makeEveryCall(TXServerManager& service) {
    TXUserManager& record = *TXUserManager::sharedManager();
    signIn();
    record.setUUID("fuzz-player");
    record.addPoints(10);
    record.addStatsForRace("ios_career_club_at1", 1, 4000, 13000);
    service._doSyncUser(false);
    (void)service.getPointsLeaderboard("overall", "all", false);
    (void)service.getBestLapLeaderboard("ios_career_club_at1", true, false);
    (void)service.cancodeIsValid("FUZZ1");
    service.submitForm("Robin", "Hood", "robin@example.org", "1 Oak Lane", "", "1", "2", "1990", "NG1",
                       "FUZZ1", 4000, true);
    service.updateLanguage();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    prepareFuzzFolders();
    // Lives for the whole run: the game's workers may still talk to it while the run ends.
    static TestServer* const server = new TestServer();
    server->answerWith(bytesOf(data, size));
    makeEveryCall(*TXServerManager::sharedManager());
    (void)server->takeRequests();
    return 0;
}
