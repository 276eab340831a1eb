/*
 * Sends real requests to a local test server and checks what callers get back. Http::transfer
 * reports whatever the server answered, error statuses included, and gives nothing only when the
 * exchange itself fails. FileUtil::getFileDataFromURL is stricter and gives data only for a
 * complete, successful and non-empty reply. The server keeps its last instructed answer or fault
 * until it is told otherwise, so the order of the steps within a test matters.
 */
#include <gmock/gmock.h>

#include <cstdlib>

#include "core/data/FileUtil.h"
#include "core/data/Http.h"
#include "engine/io/Workers.h"
#include "support/TestServer.h"

namespace torvixer {
namespace {

using namespace std::chrono_literals;

TEST(Http, PostsTheBodyAndHeadersAndReportsTheStatus) {
    TestServer server;
    server.answerWith("no", 403);
    // The explicit length keeps the zero byte and what follows it in the body.
    const std::string body("a\0b", 3);

    const auto reply = Http::transfer(
        {.url = server.url() + Http::escape("a/b é?~"), .body = body, .headers = {"X-A: 1", "X-B: 2"}});

    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->status, 403);
    EXPECT_EQ(asText(reply->body), "no");
    const TestServer::Request request = server.takeRequests().at(0);
    EXPECT_EQ(request.method + " " + request.target, "POST /a%2Fb%20%C3%A9%3F~");
    EXPECT_EQ(request.body, body);
    // The request may carry further headers of its own.
    EXPECT_THAT(request.headers, testing::IsSupersetOf({"X-A: 1", "X-B: 2"}));
}

TEST(Http, FailsOnAReplyThatIsTooLargeOrNeverComes) {
    TestServer server;
    server.answerWith("12345");
    // The limit is inclusive: five bytes pass a limit of 5.
    EXPECT_TRUE(Http::transfer({.url = server.url(), .maxReplyBytes = 5}));
    EXPECT_FALSE(Http::transfer({.url = server.url(), .maxReplyBytes = 4}));

    server.misbehave(TestServer::Fault::Stall);
    EXPECT_FALSE(Http::transfer({.url = server.url(), .stallSeconds = 1}));

    server.misbehave(TestServer::Fault::Trickle);
    // A trickling server keeps sending, so it takes a deadline or a lowest rate to end the
    // transfer.
    EXPECT_FALSE(Http::transfer({.url = server.url(), .deadline = Http::WallClock::now() + 1s}));
    EXPECT_FALSE(Http::transfer({.url = server.url(), .slowestRate = 2, .slowSeconds = 2}));
}

TEST(Http, ReachesALocalServerPastTheUsersProxy) {
    setenv("http_proxy", "http://proxy.invalid", 1);
    // Either variable could exempt the local server from the proxy and so hide a failure.
    for (const char* name : {"no_proxy", "NO_PROXY"}) unsetenv(name);
    TestServer server;
    server.answerWith("here");
    EXPECT_EQ(FileUtil::getFileDataFromURL(server.url()), toBytes("here"));
}

TEST(HttpThreads, QuittingCancelsAStalledTransfer) {
    TestServer server;
    server.misbehave(TestServer::Fault::Stall);
    // Starting with true means that false can only come from the job itself. The job writes to
    // this local, so quit must not return before the job has ended.
    bool answered = true;
    Workers::start(
        [&] { answered = Http::transfer({.url = server.url(), .stallSeconds = 3600}).has_value(); });
    // Quitting earlier could find the transfer not yet begun.
    server.waitForRequest();

    Workers::quit();
    EXPECT_FALSE(answered);
}

TEST(Download, GivesOnlyAWholeSuccessfulReply) {
    TestServer server;
    const auto download = [&] { return FileUtil::getFileDataFromURL(server.url() + "track.zip"); };
    server.answerWith("the whole track");
    EXPECT_EQ(download(), toBytes("the whole track"));

    server.answerWith("");
    EXPECT_EQ(download(), std::nullopt);
    server.answerWith("<html>Not found</html>", 404);
    EXPECT_EQ(download(), std::nullopt);
    // Fifteen bytes are announced but only nine arrive.
    server.answerRaw("HTTP/1.1 200 OK\r\nContent-Length: 15\r\n\r\nthe whole");
    EXPECT_EQ(download(), std::nullopt);
}

TEST(Download, FollowsThreeRedirectsAndSpeaksOnlyHttp) {
    TestServer server;
    const auto redirectTo = [&](const std::string& location) {
        server.answerRaw("HTTP/1.1 302 Found\r\nLocation: " + location + "\r\nContent-Length: 0\r\n\r\n");
    };
    redirectTo("/again");
    EXPECT_EQ(FileUtil::getFileDataFromURL(server.url()), std::nullopt);
    // The first request and three redirects make four; the fourth answer redirects again, and the
    // download gives up.
    EXPECT_THAT(server.takeTargets(), testing::ElementsAre("/", "/again", "/again", "/again"));

    const std::string secret = "file://" + writeWritableFile("secret", "private");
    redirectTo(secret);
    EXPECT_EQ(FileUtil::getFileDataFromURL(server.url()), std::nullopt);
    EXPECT_EQ(FileUtil::getFileDataFromURL(secret), std::nullopt);
}

}  // namespace
}  // namespace torvixer
