/*
 * Drives the web service client against a local server that stores real users and entries, gives
 * prepared answers or misbehaves on request. Each case checks one or both ends of the exchange:
 * the path, headers and body that arrive, and the player's record, the language files and the
 * shared error fields that the client leaves behind. Those fields are static and hold the outcome
 * of the latest request that sets them, so they must be read before the next one. Taking the
 * requests or targets also empties the server's log, which lets a case drop its preparations
 * before the part it checks.
 */
#include <algorithm>
#include <random>

#include "core/text/TXLanguageManager.h"
#include "engine/io/Device.h"
#include "engine/io/Files.h"
#include "engine/io/Workers.h"
#include "engine/scene/Director.h"
#include "services/Fixtures.h"
#include "services/TXFacebookManager.h"
#include "services/WebRequest.h"
#include "support/TestServer.h"

namespace torvixer {
namespace {

using namespace std::string_literals;

class WebClient : public testing::Test {
protected:
    // The quote in the last name makes every entry depend on proper escaping in the body. The time
    // is given in hundredths of a second, so the default of 6123 stands for 61.23 seconds.
    static void enterDraw(const std::string& code, int hundredths = 6123) {
        client().submitForm("Zoë", "O\"Neil", "zoe@example.org", "1 Pit Lane", "Apex", "01", "02", "1990",
                            "AB1", code, hundredths, true);
    }

    // The update does its work on a worker, so the text is read only once the workers are idle.
    // Reading it earlier could still give the old greeting.
    static std::string greetingAfterRefresh() {
        TXLanguageManager::sharedManager()->updateLanguage();
        Workers::waitUntilIdle();
        return TXLanguageManager::sharedManager()->getText("greeting");
    }

    // Members are set up in the order of their declaration, so this pack is on disk before the
    // server starts. Its stamp, 2020, is what the refresh requests below report.
    const std::string installedPack = writeWritableFile("lang.zip", makeLanguagePack("en", "2020", "Hello"));
    TestServer server;
};

TEST_F(WebClient, TheFirstLoginLooksThePlayerUpAndSavesTheAnswer) {
    signIn("a/b c", "t&k=+#");
    // Signing in again with the same identity must not cause a second lookup, hence the single
    // request expected below.
    signIn("a/b c", "t&k=+#");

    const auto requests = server.takeRequests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].method, "POST");
    // The id is used twice, and its slash is escaped in both places; left plain in the path, it
    // would split the id into two segments. The & and = of the token would likewise break up the
    // query.
    EXPECT_EQ(requests[0].target,
              "/users/get_user_with_facebook/a%2Fb%20c.json?accessToken=t%26k%3D%2B%23&userId=a%2Fb%20c");
    EXPECT_THAT(requests[0].headers,
                testing::IsSupersetOf({"User-Agent: libcurl-agent/1.0", "X-VERSION: ios",
                                       "Content-Type: application/json", "Content-Length: 9"}));
    EXPECT_EQ(requests[0].body, R"({"key":0})");
    // The database holds the id unescaped, which shows that the server got back exactly what was
    // typed. The uuid it gave the new user is the one the record must save.
    const std::string user = server.query("SELECT id FROM users WHERE social_id = 'a/b c'").at(0).at(0);
    EXPECT_EQ(readWritableFile("_user.json"), R"({"server_points":0,"uuid":")" + user + R"("})");
}

TEST_F(WebClient, ALookupNeedsATokenAndYieldsToALogout) {
    // With the one-character token "x" nothing is sent, but the lookup still counts as failed.
    signIn("Robin", "x");
    EXPECT_THAT(server.takeRequests(), IsEmpty());
    EXPECT_TRUE(TXServerManager::DID_ERROR);

    // The logout happens after the request has arrived and before its answer. The late answer must
    // not put an identity back into the record, and dropping it is no error.
    server.beforeReply([] { TXFacebookManager::sharedManager()->logout(); });
    signIn();
    EXPECT_FALSE(TXServerManager::DID_ERROR);
    EXPECT_EQ(record().getUUID(), "");
}

// An id of one character is ignored while the total of 5 beside it is still taken, and a missing
// total is saved as 0. An empty user, or a result of false, changes nothing and writes no file.
TEST_F(WebClient, ALookupTakesOnlyAnIdLongEnoughButAlwaysTheTotal) {
    const struct {
        const char* reply;
        const char* storedId;
        const char* saved;
    } cases[] = {
        {R"({"result":true,"user":{"uuid":"x","notoriety":5}})", "ab", R"({"server_points":5,"uuid":"ab"})"},
        {R"({"result":true,"user":{"uuid":"cd"}})", "cd", R"({"server_points":0,"uuid":"cd"})"},
        {R"({"result":true,"user":{}})", "ab", ""},
        {R"({"result":false,"user":{"uuid":"ef","notoriety":9}})", "ab", ""},
    };
    for (const auto& [reply, storedId, saved] : cases) {
        SCOPED_TRACE(reply);
        record().setUUID("ab");
        record().flush();
        // With the file gone after the flush, its existence below shows whether this lookup saved
        // anything; an empty string in the table stands for no file.
        Files::remove(Files::writablePath("_user.json"));
        server.answerWith(reply);

        // An id of two characters is still no id of the service's.
        signIn();

        EXPECT_EQ(server.takeRequests().size(), 1u);
        EXPECT_EQ(record().getUUID(), storedId);
        EXPECT_EQ(Files::exists(Files::writablePath("_user.json")) ? readWritableFile("_user.json") : "",
                  saved);
    }
}

// Only a true boolean in an object counts as success: it passes with status 500, while the text
// "true" fails with status 200. Of several errors the first is reported, whether it is a number or
// a text. A body is read up to its first zero byte, so what follows one does no harm.
TEST_F(WebClient, TheOutcomeFollowsTheBodyWhateverTheStatus) {
    const struct {
        std::string body;
        int status;
        bool failed;
        const char* id;
        const char* description;
    } cases[] = {
        {R"({"result":false,"error":[300007]})", 200, true, "300007", "Bad code"},
        {R"({"result":true})", 500, false, "", "No luck"},
        {R"({"error":["300007","1"]})", 403, true, "300007", "Bad code"},
        {"{\"result\":true}\0rest"s, 200, false, "", "No luck"},
        {R"({"result":false,"error":[]})", 200, true, "", "No luck"},
        {R"({"result":"true"})", 200, true, "", "No luck"},
        {R"([{"result":true}])", 200, true, "", "No luck"},
        {"", 200, true, "", "No luck"},
    };
    for (const auto& [body, status, failed, id, description] : cases) {
        SCOPED_TRACE(body);
        server.answerWith(body, status);
        // No body here has an is_valid member, so the answer is no even where the request itself
        // succeeded.
        EXPECT_FALSE(client().cancodeIsValid("CODE"));
        EXPECT_EQ(TXServerManager::DID_ERROR, failed);
        EXPECT_EQ(TXServerManager::LAST_ERROR_ID, id);
        EXPECT_EQ(TXServerManager::LAST_ERROR_DESCRIPTION, description);
    }
}

TEST_F(WebClient, AReplyLargerThanAnyOfTheServicesIsNotRead) {
    // Builds a valid reply of exactly the given size: the text is padded to two characters less,
    // and the closing quote and brace make up the rest. The two replies below therefore differ
    // only by one space.
    const auto validReplyOf = [](std::size_t size) {
        std::string reply = R"({"is_valid":true,"result":true,"pad":")";
        reply.resize(size - 2, ' ');
        return reply + "\"}";
    };
    server.answerWith(validReplyOf(kLargestReplyBytes));
    EXPECT_TRUE(client().cancodeIsValid("CODE"));

    server.answerWith(validReplyOf(kLargestReplyBytes + 1));
    EXPECT_FALSE(client().cancodeIsValid("CODE"));
    EXPECT_TRUE(TXServerManager::DID_ERROR);
    EXPECT_EQ(TXServerManager::LAST_ERROR_DESCRIPTION, "No luck");
    // The parser keeps the same limit by itself, also for a reply that did not come through a
    // transfer.
    EXPECT_FALSE(parseServerReply(toBytes(validReplyOf(kLargestReplyBytes + 1))));

    server.misbehave(TestServer::Fault::Flood);
    EXPECT_FALSE(client().cancodeIsValid("CODE"));
    EXPECT_EQ(TXServerManager::LAST_ERROR_DESCRIPTION, "No luck");

    // A language pack is a file, and may be larger.
    server.behave();
    std::string greeting(4 * kLargestReplyBytes, 0);
    // Sixteen equally likely characters carry four bits each, so compression can at best halve the
    // text. Four times the limit thus leaves a pack of about twice the limit, which the assertion
    // below confirms.
    std::ranges::generate(greeting,
                          [random = std::mt19937()]() mutable { return "0123456789abcdef"[random() % 16]; });
    const std::string pack = makeLanguagePack("en", "2021", greeting);
    ASSERT_GT(pack.size(), kLargestReplyBytes);
    server.addFile("languages/en.zip", pack);
    EXPECT_EQ(greetingAfterRefresh(), greeting);
}

TEST_F(WebClient, BoardsAreFetchedWithOrWithoutALogin) {
    // Without a login this sends nothing, so the single request found below belongs to the points
    // board.
    client().getLeaderboard();
    EXPECT_EQ(textOf(client().getPointsLeaderboard("top", "44", false)),
              R"({"position":1,"result":true,"scores":[],"usernames":[]})");
    const auto anonymous = server.takeRequests();
    ASSERT_EQ(anonymous.size(), 1u);
    // The player's id is still empty, which leaves nothing between the last slash and ".json".
    EXPECT_EQ(anonymous[0].target, "/users/leaderboard/notoriety/bestLap/top/44/5/.json");
    EXPECT_THAT(anonymous[0].headers, Contains("Content-Length: 0"));

    signIn();
    record().addPoints(120);
    record().addStatsForRace(kClubRace, 1, 2500, 9000);
    // The sync brings the points and the lap to the server, since the boards are built from what
    // it has stored. The requests made so far are then dropped, so that only the board requests
    // remain to be compared.
    client()._doSyncUser(false);
    server.takeRequests();

    EXPECT_THAT(textOf(client().getPointsLeaderboard("you", "facebook", true)),
                HasSubstr(R"("scores":[{"fid":"Robin","isMe":true,"notoriety":120}])"));
    EXPECT_EQ(textOf(client().getBestLapLeaderboard(kClubRace, true, true)),
              R"({"position":1,"result":true,"scores":[{"bestLap":2500,"fid":"Robin","isMe":true}],)"
              R"("usernames":[{"name":"Robin","uid":"Robin"}]})");
    // A reply that breaks off yields an empty board rather than the part that arrived. The request
    // is still logged, as is the one from getLeaderboard after it.
    server.misbehave(TestServer::Fault::CutShort);
    EXPECT_THAT(client().getBestLapLeaderboard(kClubRace, false, false), IsEmpty());
    client().getLeaderboard();

    const auto board = [](const char* path) {
        return fmt::format("/users/leaderboard/{}/{}.json?accessToken=token-of-robin&userId=Robin", path,
                           record().getUUID());
    };
    // The targets stand in the order of the calls above. The flags of the lap board choose between
    // the weekly and the lasting board and between "overall" and "top", and getLeaderboard asks
    // for 10 where the others ask for 5.
    EXPECT_THAT(server.takeTargets(), ElementsAre(board("notoriety_week/bestLap/you/facebook/5"),
                                                  board("ios_career_club_at1_week/bestLap/overall/all/5"),
                                                  board("ios_career_club_at1/bestLap/top/all/5"),
                                                  board("ios_career_club_uk1/bestLap/overall/all/10")));
}

TEST_F(WebClient, ATypedCodeStaysOneSegmentOfThePath) {
    server.setCodes("KART/1\n");

    // The server knows the code in capitals, so lower case is accepted too.
    EXPECT_TRUE(client().cancodeIsValid("kart/1"));
    // An unknown code is a plain no and not an error. The ".." must go out as %2E%2E, because as a
    // bare segment it would mean one folder up.
    for (const char* code : {"a b?#", ".."}) {
        EXPECT_FALSE(client().cancodeIsValid(code));
        EXPECT_FALSE(TXServerManager::DID_ERROR) << code;
    }
    EXPECT_THAT(server.takeTargets(), ElementsAre("/competitions/is_valid/44/kart%2F1/en.json",
                                                  "/competitions/is_valid/44/a%20b%3F%23/en.json",
                                                  "/competitions/is_valid/44/%2E%2E/en.json"));
}

TEST_F(WebClient, APrizeEntryReachesTheServerAndSpendsItsCode) {
    server.setCodes("KART1\n");
    record().addCode("KART1");

    enterDraw("KART1");

    // The members are in alphabetical order and the whole text is compared, so a new field has to
    // be put in its sorted place. The opt-in arrives as "y" and the 6123 hundredths as 61.23.
    const std::string form =
        R"({"address1":"1 Pit Lane","address2":"Apex","code":"KART1","day":"01","emailAddress":"zoe@example.org",)"
        R"("firstName":"Zoë","language":"en","lastName":"O\"Neil","month":"02","optIn1st":"y","postCode":"AB1",)"
        R"("time":61.23,"year":"1990"})";
    const TestServer::Request request = server.takeRequests().at(0);
    EXPECT_EQ(request.target, "/competitions/enterDraw/44.json");
    EXPECT_EQ(request.body, R"({"data":)" + form + "}");
    EXPECT_FALSE(TXServerManager::DID_ERROR);
    EXPECT_THAT(server.query("SELECT form FROM entries"), ElementsAre(ElementsAre(form)));
    EXPECT_EQ(record().getTotalUnusedCodes(), 0);

    // Times below five seconds are replaced by 60: 499 hundredths go out as 60, while 500 go out
    // as 5.
    for (const auto& [hundredths, sent] : {std::pair(499, R"("time":60,)"), {500, R"("time":5,)"}}) {
        enterDraw("", hundredths);
        EXPECT_THAT(server.takeRequests().at(0).body, HasSubstr(sent));
    }
    record().flush();
    EXPECT_THAT(readWritableFile("_user.json"), HasSubstr(R"("used_codes":["KART1"])"))
        << "an entry without a code spends none";
}

TEST_F(WebClient, AnEntryWhoseReplyWasLostIsNotCountedTwice) {
    server.setCodes("KART1\n");
    record().addCode("KART1");
    // The server records the entry but its answer gets lost, so the client sees a failure and has
    // to keep the code.
    server.misbehave(TestServer::Fault::DropReply);
    enterDraw("KART1");
    EXPECT_TRUE(TXServerManager::DID_ERROR);
    EXPECT_EQ(record().getFirstUnusedCode(), "KART1");

    server.behave();
    enterDraw("KART1");

    // The second try is told that the code has been used, and this answer is what finally spends
    // it on the device. The server still holds one entry.
    EXPECT_EQ(TXServerManager::LAST_ERROR_DESCRIPTION, "Bad code");
    EXPECT_EQ(record().getTotalUnusedCodes(), 0);
    EXPECT_EQ(record().getCredits(), 1000);
    EXPECT_EQ(server.query("SELECT * FROM entries").size(), 1u);
}

// The number has to match as a whole, so 3000071 and 1300007 do not count although both contain
// 300007. Only the first error is looked at, which is why 300008 in front of it keeps the code.
TEST_F(WebClient, OnlyTheAlreadyUsedAnswerSpendsTheCodeOfARefusedEntry) {
    const struct {
        const char* reply;
        bool spent;
    } cases[] = {
        {R"({"result":false,"error":[300007]})", true},
        {R"({"result":false,"error":["300007"]})", true},
        {R"({"result":false,"error":["3000071"]})", false},
        {R"({"result":false,"error":["1300007"]})", false},
        {R"({"result":false,"error":["300008","300007"]})", false},
    };
    int entry = 0;
    for (const auto& [reply, spent] : cases) {
        SCOPED_TRACE(reply);
        // A code once spent can never be added again, so each entry has its own.
        const std::string code = fmt::format("KART{}", ++entry);
        record().addCode(code);
        server.answerWith(reply);

        enterDraw(code);

        EXPECT_TRUE(TXServerManager::DID_ERROR);
        EXPECT_EQ(record().getTotalUnusedCodes(), spent ? 0 : 1);
        // Spends the code where the entry left it unused, so that the next round counts from 0
        // again.
        record().useCode(code);
    }
}

TEST_F(WebClient, ARefreshBringsOnlyANewerPackForTheDevice) {
    // The text differs but the stamp is the installed one, so the pack must not replace it.
    server.addFile("languages/en.zip", makeLanguagePack("en", "2020", "Same stamp"));
    EXPECT_EQ(greetingAfterRefresh(), "Hello");
    server.addFile("languages/en.zip", makeLanguagePack("en", "2021", "Welcome"));
    EXPECT_EQ(greetingAfterRefresh(), "Welcome");

    // These are older than the English pack and are taken all the same, because stamps are
    // compared only within a language.
    server.addFile("languages/de.zip", makeLanguagePack("de", "2019", "Hallo"));
    server.addFile("languages/de-hd.zip", makeLanguagePack("de", "2019", "Scharf"));
    Device::setLocale("de_AT");
    EXPECT_EQ(greetingAfterRefresh(), "Hallo");
    // The larger surface calls for the high-resolution pack, although a German one has just been
    // installed.
    Director::shared().setSurface(1280, 720);
    EXPECT_EQ(greetingAfterRefresh(), "Scharf");
    // This locale names no region and the server has no pack for it, so the greeting is the
    // English one.
    Device::setLocale("pt");
    EXPECT_EQ(greetingAfterRefresh(), "Welcome");

    // Each path carries the language, the region and the stamp already held, or 0 if there is
    // none. The second still reports 2020, as the pack with the same stamp was turned down, and
    // the last has an empty region between two slashes.
    EXPECT_THAT(
        server.takeTargets(),
        ElementsAre("/languages/get/en/GB/2020.zip", "/languages/get/en/GB/2020.zip",
                    "/languages/get/de/AT/0.zip", "/languages/get/de/AT/0.zip", "/languages/get/pt//0.zip"));
}

TEST_F(WebClient, AReplyThatIsNoPackLeavesTheInstalledOne) {
    const std::string installed = readWritableFile("lang.zip");
    // 64 bytes are too few to be kept even as a download, whereas the 65 in the list below are
    // saved.
    server.answerWith(std::string(64, 'x'));
    client().updateLanguage();
    EXPECT_FALSE(Files::exists(Files::writablePath("__lang.zip")));

    // In turn these are no archive at all, an archive without language.xml and one where that file
    // is empty. All of them stay in __lang.zip, and the installed pack keeps its content.
    for (const std::string& reply :
         {std::string(65, 'x'), makeZip({{"other.xml", "<a/>"}}), makeZip({{"language.xml", ""}})}) {
        server.answerWith(reply);
        client().updateLanguage();
        EXPECT_EQ(readWritableFile("__lang.zip"), reply);
        EXPECT_EQ(readWritableFile("lang.zip"), installed);
    }
    EXPECT_FALSE(TXServerManager::DID_ERROR);
}

}  // namespace
}  // namespace torvixer
