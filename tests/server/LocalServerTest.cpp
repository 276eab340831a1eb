/*
 * Runs a LocalServer on a scratch directory and talks to it through raw sockets, so that malformed
 * targets and bodies arrive exactly as written. Users come into being when they are first looked
 * up, which means that the helpers that read a user's id or points also send a request that may
 * create one. Time is simulated, so a test can move to another week at once. Tests that need
 * persistence restart the server on the same data directory.
 */
#include "server/LocalServer.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <filesystem>
#include <thread>

#include "core/data/JSONText.h"
#include "core/data/JSONUtil.h"
#include "engine/io/Files.h"
#include "engine/io/Notation.h"
#include "engine/scene/Clock.h"
#include "support/Socket.h"
#include "support/TestFiles.h"

namespace torvixer {
namespace {

using testing::HasSubstr;
using testing::Not;

constexpr const char* kErrorReply = R"({"error":["000000"],"result":false})";
constexpr const char* kRace = "ios_career_club_at1";
constexpr double kWeekSeconds = 7 * 86400;

/// Speaks to the server byte for byte, as no tidy client would.
class Server : public testing::Test {
protected:
    struct Reply {
        int status = 0;
        std::string body;

        JSONObject members() const { return JSONText::Parse(body)->AsObject(); }
    };

    // The clock is put under the test's control and the tree is created before the server first
    // starts.
    Server() {
        Clock::simulate();
        std::filesystem::create_directories(scratchPath("tree/menu"));
        restart();
    }

    // The old server is gone before the new one opens the same data directory, so whatever the new
    // one knows was read from disk.
    void restart() {
        server.reset();
        server.emplace(LocalServer::Options{scratchPath("data"), scratchPath("tree/")});
    }

    Reply request(const char* method, const std::string& target, const std::string& body = {}) const {
        const Socket connection = Socket::connectedTo(server->port());
        connection.send(
            fmt::format("{} {} HTTP/1.1\r\nContent-Length: {}\r\n\r\n{}", method, target, body.size(), body));
        const std::string reply = connection.receiveAll();
        // The status is the number after the first space, 403 in "HTTP/1.1 403 Forbidden". The
        // body starts behind the blank line, whose four characters are skipped.
        return {parseInt(reply.substr(reply.find(' '))), reply.substr(reply.find("\r\n\r\n") + 4)};
    }

    Reply post(const std::string& target, const std::string& body = {}) const {
        return request("POST", target, body);
    }

    // The token is derived from the name, so every call for "ann" presents the same pair:
    // accessToken=secret-of-ann and userId=ann.
    static std::string identity(const std::string& name) {
        return fmt::format("?accessToken=secret-of-{0}&userId={0}", name);
    }

    JSONObject lookUp(const std::string& name) const {
        const Reply reply = post("/users/get_user_with_facebook/" + name + ".json" + identity(name));
        return JSONUtil::objectValueForKey(L"user", reply.members());
    }

    std::string userOf(const std::string& name) const {
        return JSONUtil::stringValueForKey(L"uuid", lookUp(name));
    }
    int pointsOf(const std::string& name) const {
        return JSONUtil::intValueForKey(L"notoriety", lookUp(name));
    }

    // Sends one lap and one receipt in a single sync. Looking up the id first creates the user if
    // needed, so a test can report for a name that is new.
    void report(const std::string& name, const std::string& receipt, int points, int lap = 0) const {
        const std::string body =
            fmt::format(R"({{"achievements":[],"raceResults":[{{"key":"{}","bestLap":{}}}],)"
                        R"("receipts":[{{"uuid":"{}","score":{}}}]}})",
                        kRace, lap, receipt, points);
        EXPECT_EQ(post("/users/sync/" + userOf(name) + ".json", body).status, 200);
    }

    /// The first rank, then the rows' names, with a star on the asker's.
    std::string board(const std::string& name, const std::string& view, const std::string& asker) const {
        // Asks for five rows. Looking up the asker's id creates that user if needed, so even a
        // newcomer can ask. The result reads like "3 c d e* f g": the window starts at rank 3 and
        // e is asking.
        const JSONObject reply = post(fmt::format("/users/leaderboard/{}/bestLap/{}/5/{}.json{}", name, view,
                                                  userOf(asker), identity(asker)))
                                     .members();
        std::string text = std::to_string(JSONUtil::intValueForKey(L"position", reply));
        for (const JSONValuePtr& row : JSONUtil::arrayValueForKey(L"scores", reply)) {
            text += " " + JSONUtil::stringValueForKey(L"fid", row->AsObject());
            if (JSONUtil::boolValueForKey(L"isMe", row->AsObject())) text += "*";
        }
        return text;
    }

    std::optional<LocalServer> server;
};

TEST_F(Server, RemembersUsersAndReceiptsButNoToken) {
    const std::string user = userOf("ann");
    report("ann", "r1", 100);
    report("ann", "r1", 130);
    report("ann", "r2", 5);

    restart();

    EXPECT_EQ(userOf("ann"), user);
    // Receipt r1 counts once, with 130 in place of 100, and r2 adds 5.
    EXPECT_EQ(pointsOf("ann"), 135);
    EXPECT_THAT(std::string(asText(Files::read(scratchPath("data/server.db")).value())),
                Not(HasSubstr("secret-of")));
}

// Looking up ann first ties her name to her token, which gives the server something to compare a
// wrong one with. Bob's pair is consistent in itself but does not open ann's account.
TEST_F(Server, RefusesAnIdentityThatDoesNotBelongTogether) {
    const std::string sync = "/users/sync/" + userOf("ann") + ".json";
    const std::string lookUpAnn = "/users/get_user_with_facebook/ann.json";
    const std::string wrongToken = "?accessToken=guess&userId=ann";
    for (const std::string& target :
         {lookUpAnn, lookUpAnn + wrongToken, lookUpAnn + "?userId=ann", lookUpAnn + identity("bob"), sync,
          sync + wrongToken, sync + identity("bob"),
          "/users/leaderboard/notoriety/bestLap/top/facebook/5/.json" + wrongToken}) {
        const Reply reply = post(target, R"({"achievements":["a"],"raceResults":[],"receipts":[]})");
        EXPECT_EQ(reply.status, 403) << target;
        EXPECT_EQ(reply.body, kErrorReply) << target;
    }
}

TEST_F(Server, RanksItsPlayersAndShowsTheWindowThatWasAskedFor) {
    for (int rank = 1; rank <= 8; ++rank) {
        const std::string name(1, static_cast<char>('a' + rank - 1));
        // Both values fall as the rank number grows, so a has the most points, 999, and h the
        // shortest lap, 2992. The two boards therefore run in opposite orders.
        report(name, name, 1000 - rank, 3000 - rank);
    }

    EXPECT_EQ(board("notoriety", "top/all", "h"), "1 a b c d e");
    EXPECT_EQ(board("notoriety", "you/44", "b"), "1 a b* c d e");
    // The asker sits in the middle where there is room: e is fifth, so the window runs from 3 to
    // 7. At the bottom it shifts up to stay full, which gives h the ranks 4 to 8.
    EXPECT_EQ(board("notoriety", "overall/all", "e"), "3 c d e* f g");
    EXPECT_EQ(board("notoriety", "you/all", "h"), "4 d e f g h*");
    // A newcomer without points has no row, so the window falls back to the top.
    EXPECT_EQ(board("notoriety", "you/all", "newcomer"), "1 a b c d e");
    EXPECT_EQ(board("notoriety", "top/facebook", "e"), "1 e*");
    EXPECT_EQ(board(kRace, "top/all", "g"), "1 h g* f e d");
    // A board without laps has no rows but still answers position 1.
    EXPECT_EQ(board("ios_career_club_at2", "top/all", "g"), "1");
}

TEST_F(Server, AWeeklyBoardHoldsOnlyWhatIsNewThisWeek) {
    report("ann", "r1", 900, 2000);
    report("bob", "r2", 100, 2500);
    // In the new week ann earns 10 points and bob 20, which turns their order round on the weekly
    // board although ann leads overall with 910 to 120.
    Clock::advance(kWeekSeconds);
    report("ann", "r3", 10, 2000);
    report("bob", "r4", 20, 2400);
    report("cy", "r5", 1, 500);

    EXPECT_EQ(board("notoriety", "top/all", "cy"), "1 ann bob cy*");
    EXPECT_EQ(board("notoriety_week", "top/all", "cy"), "1 bob ann cy*");
    // Cy's lap of 500 appears on neither lap board.
    EXPECT_EQ(board(kRace, "top/all", "cy"), "1 ann bob");
    // Ann only repeated her 2000, which is nothing new, while bob improved from 2500 to 2400.
    EXPECT_EQ(board(kRace + std::string("_week"), "top/all", "cy"), "1 bob");
}

TEST_F(Server, ACodeIsValidUntilAnEntrySpendsIt) {
    // The file is written while the server is already running, so codes are picked up without a
    // restart. Text after # is a remark and the line ends are CRLF.
    Files::write(scratchPath("codes.txt"), "# demo\r\nKart1  # the first\r\n");
    const auto isValid = [&](const std::string& code) {
        return JSONUtil::boolValueForKey(L"is_valid",
                                         post("/competitions/is_valid/0/" + code + "/en.json").members());
    };
    const auto enter = [&] {
        return post("/competitions/enterDraw/0.json", R"({"data":{"code":"kart1"}})").body;
    };

    EXPECT_TRUE(isValid("kart1"));
    // Words from the remarks are no codes, nor is an empty one. The last value decodes to a quote
    // with an OR condition and must be treated as plain text, not as part of a query.
    for (const char* code : {"demo", "first", "", "'%20OR%20''='"}) EXPECT_FALSE(isValid(code)) << code;
    EXPECT_EQ(enter(), R"({"result":true})");
    // Spending ignores case too: the entry gave kart1, and KART1 is no longer valid.
    EXPECT_FALSE(isValid("KART1"));
    EXPECT_EQ(enter(), R"({"error":["300007"],"result":false})");
}

TEST_F(Server, AMalformedRequestGetsAnErrorReplyAndChangesNothing) {
    const std::string sync = "/users/sync/" + userOf("ann") + ".json";
    // Some bodies mix good and bad parts: the fourth has a valid receipt beside a broken race
    // result. A sync must be refused as a whole, or the final check would find 9 points instead of
    // 0.
    const std::pair<std::string, std::string> cases[] = {
        {sync, "not json"},
        {sync, "[]"},
        {sync, R"({"achievements":[],"raceResults":[],"receipts":[{"uuid":"r1","score":"9"}]})"},
        {sync, R"({"achievements":[],"raceResults":[7],"receipts":[{"uuid":"r1","score":9}]})"},
        {sync, std::string(100000, ' ')},
        {"/users/sync/nobody.json", R"({"achievements":[],"raceResults":[],"receipts":[]})"},
        {"/users/leaderboard/notoriety/bestLap/top/all/-5/.json", ""},
        {"/competitions/enterDraw/0.json", R"({"data":[]})"},
        {"/competitions/is_valid/0/%2/en.json", ""},
        {"/users/sync", ""},
        {"/" + std::string(8000, 'x'), ""},
        {"no-slash", ""},
    };
    for (const auto& [target, body] : cases) {
        // Cut to 200 characters, because one of the bodies is 100000 characters long.
        SCOPED_TRACE(fmt::format("{} {}", target, body).substr(0, 200));
        const Reply reply = post(target, body);
        // Any status from 400 to 499 will do, since the cases fail for different reasons.
        EXPECT_EQ(reply.status / 100, 4);
        EXPECT_EQ(reply.body, kErrorReply);
    }
    EXPECT_EQ(pointsOf("ann"), 0);
}

TEST_F(Server, ServesNothingOutsideItsTree) {
    Files::write(scratchPath("tree/menu/a b.png"), "picture");
    Files::write(scratchPath("codes.txt"), "secret");
    // This name begins with "tree" too, so comparing path prefixes as plain text would take it for
    // part of the tree. The symbolic link below leads to it from within.
    Files::write(scratchPath("tree-next-door"), "secret");
    std::filesystem::create_symlink(scratchPath("tree-next-door"), scratchPath("tree/link"));

    // The name is percent-decoded and the query is ignored, so this finds "a b.png".
    EXPECT_EQ(request("GET", "/menu/a%20b.png?s=1").body, "picture");
    // The targets climb out with plain and encoded dots or slashes, name an absolute path, follow
    // the link, hide a zero byte in the name, or ask for a directory. Each gets the same 404.
    for (const std::string& target : std::vector<std::string>{
             "/../codes.txt", "/menu/%2e%2e/%2E%2E/codes.txt", "/..%2Fcodes.txt",
             "/" + scratchPath("codes.txt"), "/link", "/menu/a%20b.png%00.txt", "/menu", "/"}) {
        EXPECT_EQ(request("GET", target).status, 404) << target;
    }
}

TEST_F(Server, DoesNotShareItsPortAndFreesItAtItsEnd) {
    // The other data directory makes the port the only thing in conflict. The port is read while
    // the first server still runs.
    const LocalServer::Options samePort{scratchPath("other"), scratchPath("tree"), server->port()};
    EXPECT_THROW(LocalServer{samePort}, std::runtime_error);

    server.reset();
    server.emplace(samePort);
    EXPECT_EQ(pointsOf("ann"), 0);
}

using ServerThreads = Server;

// Four clients send five receipts of one point each, all for the same user. The total is 20 only
// if the simultaneous first lookups agree on one user and no update overwrites another.
TEST_F(ServerThreads, CountsEveryReceiptOfClientsThatSendAtOnce) {
    constexpr int kClients = 4;
    std::vector<std::jthread> clients;
    clients.reserve(kClients);
    for (int client = 0; client < kClients; ++client) {
        clients.emplace_back([this, client] {
            for (int i = 0; i < 5; ++i) report("ann", fmt::format("{}-{}", client, i), 1);
        });
    }
    // Destroying a jthread joins it, so all reports are finished before the points are read.
    clients.clear();

    EXPECT_EQ(pointsOf("ann"), 20);
}

}  // namespace
}  // namespace torvixer
