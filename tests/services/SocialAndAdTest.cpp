/*
 * Drives the social manager and the ad server against a local test server and checks what they ask
 * of the shell and what they leave in the writable folder. The ad cases store an ad of a chosen
 * age, start an update, wait for the workers to go idle and only then look at the files, the
 * requests and the readiness. Ages are reckoned on the simulated clock, so the fixture switches it
 * on before any ad is stored.
 */
#include "core/data/FileUtil.h"
#include "core/state/TXUserData.h"
#include "drive/RecordingShell.h"
#include "engine/io/Files.h"
#include "engine/io/Workers.h"
#include "services/Addresses.h"
#include "services/Fixtures.h"
#include "services/TXAdServer.h"
#include "services/TXFacebookManager.h"
#include "support/TestServer.h"

namespace torvixer {
namespace {

constexpr int kHour = 3600;

ShellCall opens(const std::string& url) {
    return {"navigateToURL", url};
}

TEST(Social, LoggingOutForgetsTheIdentityButNotTheUnsentPoints) {
    TestServer server;
    TXFacebookManager& social = *TXFacebookManager::sharedManager();
    social.login();
    signIn();
    record().setServerPoints(40);
    record().addPoints(5);
    EXPECT_TRUE(social.isLoggedIn());

    social.logout();

    EXPECT_THAT(takeShellCalls(), ElementsAre(ShellCall{"login"}, ShellCall{"logout"}));
    EXPECT_FALSE(social.isLoggedIn());
    EXPECT_EQ(TXFacebookManager::UID.get() + TXFacebookManager::ACCESS_TOKEN.get(), "");
    // The 40 points that came from the server fall back to 0 together with the uuid, while the 5
    // added on the device have not been synced and stay in the file.
    EXPECT_EQ(readWritableFile("_user.json"), R"({"points":5,"server_points":0,"uuid":""})");
}

TEST(Social, OpensOnlyWebLinksAndSharesOnlyWithAnAddress) {
    TXFacebookManager& social = *TXFacebookManager::sharedManager();
    for (const char* link : {"file:///etc/passwd", "javascript:http://x", "example.org", ""})
        social.navigateToURL(link);
    social.shareTwitter("text");
    social.shareFB("title", "", "http://example.org");
    EXPECT_THAT(takeShellCalls(), IsEmpty());

    // One address lacks the closing slash and the other has it, and both must end up with exactly
    // one before the path. The capital HTTP is accepted as a web scheme and keeps its spelling.
    Addresses::configure({.twitterUrl = "https://t.example", .facebookUrl = "HTTP://f.example/"});
    social.shareTwitter("1 & é");
    social.shareFB("a=b", "unused", "http://example.org/?x");
    EXPECT_THAT(takeShellCalls(),
                ElementsAre(opens("https://t.example/home?status=1%20%26%20%C3%A9"),
                            opens("HTTP://f.example/sharer.php?t=a%3Db&u=http%3A%2F%2Fexample.org%2F%3Fx")));
}

class AdThreads : public testing::Test {
protected:
    // The simulation has to start before storeAd works out a time stamp, or the age would be
    // measured against a different clock.
    AdThreads() { Clock::simulate(); }

    // Leaves an ad as an earlier run would have: a picture, and a description whose tv_sec lies
    // ageSeconds before the present. The doubled braces are how fmt writes a single one.
    static void storeAd(int ageSeconds) {
        writeWritableFile("ad.jpg", "old picture");
        writeWritableFile("_ad.json", fmt::format(R"({{"linkurl":"http://old.example","tv_sec":"{}","v":2}})",
                                                  Clock::timeOfDay().seconds - ageSeconds));
    }

    /// Asks while the worker runs, as the loading screen may.
    static bool isReadyAfterUpdate() {
        TXAdServer::sharedManager()->update();
        // This early answer is dropped, because it depends on how far the worker has come; only
        // the one after waitUntilIdle is settled.
        TXAdServer::isAdReadyToBeShown();
        Workers::waitUntilIdle();
        return TXAdServer::isAdReadyToBeShown();
    }

    TestServer server;
};

TEST_F(AdThreads, AStoredAdServesForTwoDaysAndThenGivesWayToTheHouseAd) {
    server.addFile("ads/house.png", "house picture");
    storeAd(47 * kHour);
    EXPECT_TRUE(isReadyAfterUpdate());
    EXPECT_THAT(server.takeRequests(), IsEmpty());

    // The ad is now 47 + 1 hours and one second old, just past the two days, so this update has to
    // ask the server.
    Clock::advance(kHour + 1);
    EXPECT_TRUE(isReadyAfterUpdate());

    const std::int64_t now = Clock::timeOfDay().seconds;
    EXPECT_THAT(
        server.takeTargets(),
        ElementsAre(fmt::format("/ad?adrawdata/3.0/1188.1/3721152/0/16/header=yes;cookie=yes;adct=204;"
                                "guid={};grp=34745757636&misc={}",
                                TXUserData::sharedUserData()->getGUID(), now)));
    EXPECT_EQ(readWritableFile("ad.png"), "house picture");
    // The new picture is a PNG, so the old JPEG must go as well, or two pictures would lie beside
    // one description.
    EXPECT_FALSE(Files::exists(Files::writablePath("ad.jpg")));
    EXPECT_THAT(
        readWritableFile("_ad.json"),
        MatchesRegex(fmt::format(
            R"(\{{"imageurl":"http.*","linkurl":"ads\\/house.png","tv_sec":"{}","tv_usec":"[0-9]+","v":2\}})",
            now)));
}

// The description keeps the house link as a relative path, which showAd completes with the address
// of the server in use at that moment. That is why the second server must exist before showAd is
// called.
TEST_F(AdThreads, TheHouseAdLinksToTheServerOfTheRunThatOpensIt) {
    server.addFile("ads/house.png", "house picture");
    ASSERT_TRUE(isReadyAfterUpdate());

    const TestServer nextRun;
    TXAdServer::showAd();

    const std::string link = nextRun.url() + "ads/house.png";
    EXPECT_THAT(takeShellCalls(), ElementsAre(opens(link)));
    EXPECT_EQ(FileUtil::getFileDataFromURL(link), toBytes("house picture"));
}

TEST_F(AdThreads, AFailedFetchLeavesTheStoredAd) {
    // At 49 hours the ad is past its two days, so each update below really tries to fetch a new
    // one.
    storeAd(49 * kHour);
    const std::string stored = readWritableFile("_ad.json");
    const std::string secret = writeWritableFile("secret.png", "secret");
    // The three pictures are one the server lacks, a local file that does exist, and a text that
    // is no address.
    for (const std::string& picture : {server.url() + "missing.png", "file://" + secret, std::string("x")}) {
        server.answerWith(R"({"linkurl":"http://new.example","imageurl":")" + picture + R"("})", 200, "/ad?");
        EXPECT_FALSE(isReadyAfterUpdate()) << picture;
    }
    server.misbehave(TestServer::Fault::Garbage);
    EXPECT_FALSE(isReadyAfterUpdate());
    // A sound description, but longer than any: its parse alone could take gigabytes.
    server.addFile("new.png", "new picture");
    // The link and the picture in this description are both good, so only its size, a little over
    // 1 MiB of padding, can be the reason for refusing it.
    const std::string large = R"({"linkurl":"http://new.example","imageurl":")" + server.url() +
                              R"(new.png","pad":")" + std::string(1 << 20, ' ') + R"("})";
    server.answerWith(large, 200, "/ad?");
    EXPECT_FALSE(isReadyAfterUpdate());

    EXPECT_EQ(readWritableFile("_ad.json"), stored);
    EXPECT_EQ(readWritableFile("ad.jpg"), "old picture");
}

TEST_F(AdThreads, AJpegIsKnownByItsAddressAndAForeignLinkIsNotOpened) {
    server.addFile("AD.JPEG", "photo");
    server.answerWith(R"({"linkurl":"file:///etc/passwd","imageurl":")" + server.url() + R"(AD.JPEG"})", 200,
                      "/ad?");

    // The bad link does not stop the ad from being ready; it is turned down only when showAd would
    // open it.
    EXPECT_TRUE(isReadyAfterUpdate());
    TXAdServer::showAd();

    EXPECT_EQ(readWritableFile("ad.jpg"), "photo");
    EXPECT_THAT(takeShellCalls(), IsEmpty());
}

}  // namespace
}  // namespace torvixer
