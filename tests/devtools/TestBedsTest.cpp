/*
 * Runs the developer screens that talk to a server and checks both sides: the requests that a
 * local test server noted, and the files, texts or records that the game has afterwards. The
 * fixture reaches the developer menu before the server starts. requestsOf plays a script, lets the
 * game settle and takes the requests noted so far, so those of earlier steps must be taken first.
 */
#include <gmock/gmock.h>

#include "core/state/LevelUtil.h"
#include "core/ui/AbstractScene.h"
#include "devtools/DownloadTestBed.h"
#include "drive/Elements.h"
#include "drive/RecordingShell.h"
#include "engine/io/Files.h"
#include "services/TXUserManager.h"
#include "support/Journey.h"
#include "support/TestServer.h"

namespace torvixer {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::MatchesRegex;

/// The developer menu, with the built content behind a server that notes the requests.
class TestBeds : public testing::Test {
protected:
    TestBeds() {
        game.play("until TorvixerRootMenu\nsettle\nopen DevToolsMenu");
        server.emplace(contentFolder() + "server");
    }

    std::vector<std::string> requestsOf(const std::string& script) {
        game.play(script + "\nsettle");
        return server->takeTargets();
    }

    static std::string status() { return Element::find("status_txt").value().text(); }

    static constexpr const char* kTouch = "\ntouch down 1 300 200\ntouch up 1 300 200";

    Journey game{{.offline = true}};
    std::optional<TestServer> server;
};

TEST_F(TestBeds, ADataSyncFetchesOnlyTheLevels) {
    // With the old archive gone, its presence at the end proves that this sync saved it.
    Files::remove(Files::writablePath("at.zip"));

    // A data sync offers one item for the whole location, so at2 is hidden and at1 bears the label
    // AT.
    EXPECT_THAT(requestsOf("tap sync_data_only\nhidden at2\nexpect at1 AT\ntap at1\nawait at1 2"),
                ElementsAre(MatchesRegex(R"(.*/dataz/at\.zip\?s=[0-9]+)")));

    EXPECT_THAT(status(), MatchesRegex("data/spritesheet/art = [1-9][0-9]*kb/0kb/0kb"));
    EXPECT_TRUE(Files::exists(Files::writablePath("at.zip")));
    game.play("tap back\nuntil DevToolsMenu");
}

TEST_F(TestBeds, AGraphicsSyncAlsoFetchesTheSheetAndTheTracksArtwork) {
    game.play("tap sync_graphics\ntap at2\nexpect status_txt please wait...\nhidden back");

    EXPECT_THAT(requestsOf("await back 4"),
                ElementsAre(HasSubstr("dataz/at.zip"), HasSubstr("spritesheets/level_at-hd.plist"),
                            HasSubstr("spritesheets/level_at-hd.png"), HasSubstr("artzjpg/TrackAT2.zip")));
    EXPECT_THAT(status(), MatchesRegex("data/spritesheet/art = ([1-9][0-9]*kb/?){3}"));
}

TEST_F(TestBeds, AFailedSyncLeavesTheOldFiles) {
    writeWritableFile("uk.zip", "old");
    server->misbehave(TestServer::Fault::Refuse);

    game.play("tap sync_graphics\ntap uk1\nawait back 4");

    EXPECT_EQ(status(), "data/spritesheet/art = 0kb/0kb/0kb");
    EXPECT_EQ(readWritableFile("uk.zip"), "old");
}

TEST_F(TestBeds, ArtworkNamedOutsideTheFolderIsNotFetched) {
    const std::string level =
        "<plist><dict><key>artwork_name</key><string>../outside</string></dict></plist>";
    // The server answers with this archive, whose level names artwork one folder up. The sync must
    // therefore end after three requests, where the graphics sync of at2 makes four.
    server->answerWith(makeZip({{"uk1.plist", level}}));

    EXPECT_THAT(requestsOf("tap sync_graphics\ntap uk1\nawait back 4"),
                ElementsAre(HasSubstr("dataz/"), HasSubstr(".plist"), HasSubstr(".png")));
}

TEST_F(TestBeds, LooseTilesAreFetchedAColumnAtATime) {
    server->answerWith("tile");
    LevelUtil::IMAGE_TYPE = "jpg";
    const auto bed = make<DownloadTestBed>();

    // A column has twelve tiles: calls 1 to 12 fetch r0_c0 to r11_c0, and the thirteenth begins
    // the next column with r0_c1.
    for (int tile = 0; tile < 13; ++tile) bed->downloadAndSave();

    EXPECT_THAT(server->takeTargets().back(), testing::EndsWith("art/TrackUK1/TrackUK1_r0_c1.jpg"));
    EXPECT_EQ(readWritableFile("TrackUK1_r11_c0.jpg"), "tile");
}

TEST_F(TestBeds, ThePreviewShowsOnlyAFreshLayout) {
    game.play(R"(
tap test_menu
expect title_txt LAYOUT PREVIEW
tap settings_btn
until TorvixerSettings 1
tap back_btn
until DevTestMenu
tap back
until DevToolsMenu 1)");

    // The layout was shown a moment ago. With the server refusing, the title must stay hidden and
    // the screen must not fall back on that earlier copy.
    server->misbehave(TestServer::Fault::Refuse);
    game.play("tap test_menu\nuntil DevTestMenu 1\nhidden title_txt\ntap back\nuntil DevToolsMenu 1");
}

TEST_F(TestBeds, EachItemOfTheServerTestBedMakesItsCall) {
    EXPECT_THAT(requestsOf("tap server_test_bed\ntap get_user_with_facebook\ntap get_leaderboard"),
                IsEmpty());
    // The requests of the login itself are taken and dropped, so that the lists below hold one
    // call each.
    requestsOf("login");
    // These points are still local, and the sync has to bring them down to 0.
    TXUserManager::sharedManager()->addPoints(40);

    EXPECT_THAT(requestsOf("tap get_user_with_facebook"), ElementsAre(HasSubstr("get_user_with_facebook")));
    EXPECT_THAT(requestsOf("tap get_leaderboard"), ElementsAre(HasSubstr("ios_career_club_uk1")));
    EXPECT_THAT(requestsOf("tap update_language"), ElementsAre(HasSubstr("languages/get/en/GB/")));
    requestsOf("tap sync_user");
    EXPECT_EQ(TXUserManager::sharedManager()->getLocalPoints(), 0);
    game.play("tap back\nuntil DevToolsMenu 1");
}

TEST_F(TestBeds, TheAccountScreenFollowsTheLogin) {
    game.play(R"(
open UserAccountMenu
step 1
expect language_txt LANGUAGE: English
expect name_txt not logged in
tap fblogin)");
    // The tap asks the shell to log in, and the name on the screen changes after signIn.
    EXPECT_THAT(takeShellCalls(), Contains(ShellCall{"login"}));

    signIn("Robin");

    game.play(R"(
step 1
expect name_txt Robin
tap fblogout
expect name_txt not logged in
tap back
until DevToolsMenu 1)");
}

TEST_F(TestBeds, CurlTestSavesAnArchiveAndLeavesTheNetworkUsable) {
    // The second round shows that the first left the network usable. The file is removed in
    // between, since the old one would pass the check too.
    for (int touch = 0; touch < 2; ++touch) {
        Files::remove(Files::writablePath("test.zip"));
        game.play(std::string("open CurlTest") + kTouch);
        EXPECT_THAT(readWritableFile("test.zip"), testing::StartsWith("PK"));
    }
}

using TestBedsThreads = TestBeds;

TEST_F(TestBedsThreads, LanguageTestBedParsesWhileTextsAreRead) {
    const std::string key = "menu.error_popup.submit_txt";
    game.play(std::string("open LanguageTestBed") + kTouch + kTouch);
    // The texts are read while the work begun by the two touches may still be going on, so a
    // half-replaced set of texts would show here.
    for (int i = 0; i < 1000; ++i) ASSERT_EQ(AbstractScene::getText(key), "OK");
    EXPECT_THAT(requestsOf("expect counter_txt ^_^"), Contains(HasSubstr("lang/GB.xml?s=")).Times(2));

    server->answerWith(R"(<pack><language id="en"><text key=")" + key + R"(">FINE</text></language></pack>)");
    requestsOf(kTouch);

    EXPECT_EQ(AbstractScene::getText(key), "FINE");
}

}  // namespace
}  // namespace torvixer
