/*
 * Exercises the language manager from parsing a single document to refreshing a whole pack from a
 * server. A pack is a zip with a language.xml and perhaps pictures; it comes from the package,
 * from an installed copy or from the server. Loading and refreshing run on workers, so tests wait
 * for these to be idle before they look at the result. Packs and the locale that matter at
 * start-up are put in place before the manager is first asked for. The last two tests look at
 * refreshes while they are still running.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include "core/data/Http.h"
#include "core/text/TXLanguageManager.h"
#include "core/ui/DravoMenuScene.h"
#include "engine/io/Device.h"
#include "engine/io/Files.h"
#include "engine/io/Workers.h"
#include "engine/scene/Director.h"
#include "services/CompetitionInfo.h"
#include "support/TestServer.h"

namespace torvixer {
namespace {

constexpr const char* kMissing = "# MISSING #";

/// A pack whose only text, "menu.title", is its stamp.
std::string packOf(const std::string& stamp, ZipEntries pictures = {}) {
    // The stamp is both the text and the update mark, so either shows which pack is in use.
    pictures.emplace_back("language.xml",
                          fmt::format(R"(<pack cc="GB" ccId="44" updated="{0}"><language id="en_GB">
                              <g n="menu"><t n="title">{0}</t></g></language></pack>)",
                                      stamp));
    return makeZip(pictures);
}

TXLanguageManager& started() {
    TXLanguageManager& language = *TXLanguageManager::sharedManager();
    Workers::waitUntilIdle();
    return language;
}

TEST(LanguageManager, KeysEachTextByTheFirstAttributesOfItsAncestors) {
    hideRealPackage();
    TXLanguageManager& language = started();
    // The attributes of pack and language do not enter the key. An element without attributes cuts
    // off everything above it, which is why "inner" stands alone. Of two texts with one key the
    // later wins, a key needs at least four characters, and a text of spaces alone counts as
    // missing.
    ASSERT_TRUE(language.parse(R"(<pack v="1"><language id="en">
        <a x="menu" y="no"><b name="mode"><c id="title">old</c><c id="title"> Fish &amp; Zoë </c></b></a>
        <a x="outer"><plain><c id="inner">cut off</c></plain></a>
        <c id="abc">too short</c><c id="abcd">long enough</c><c id="blank">  </c></language></pack>)"));

    const std::pair<const char*, const char*> cases[] = {{"menu.mode.title", " Fish & Zoë "},
                                                         {"inner", "cut off"},
                                                         {"abcd", "long enough"},
                                                         {"abc", kMissing},
                                                         {"blank", kMissing}};
    for (const auto& [key, text] : cases) EXPECT_EQ(language.getText(key), text);
    EXPECT_EQ(language.getCountryId(), "0");
}

TEST(LanguageManager, KeepsWhatANewDocumentLacksOrSpoils) {
    writePackagedFile("lang.zip", packOf("2026"));
    TXLanguageManager& language = started();
    ASSERT_TRUE(language.parse(R"(<pack><country><comp><v id="track">UK2</v><v n="1" id="league">super</v>
        </comp></country></pack>)"));
    // The document breaks off at its end, after a country and a text have been read; neither may
    // take effect.
    EXPECT_FALSE(language.parse(R"(<pack ccId="1"><language id="de"><t n="menu.title">kaputt</t>)"));
    ASSERT_TRUE(language.parse("<pack/>"));

    EXPECT_EQ(language.getText("menu.title"), "2026");
    EXPECT_EQ(language.getCountryId(), "44");
    EXPECT_EQ(CompetitionInfo::getTrack(), "uk2");
    EXPECT_EQ(CompetitionInfo::getLeague(), 2);

    // An empty comp element clears the competition, whereas a document without one left it alone.
    ASSERT_TRUE(language.parse("<pack><country><comp/></country></pack>"));
    EXPECT_EQ(CompetitionInfo::getTrack(), "");
}

TEST(LanguageManager, ReadsNoFileThatADocumentNames) {
    TXLanguageManager& language = started();
    // The result of parse is ignored, since refusing the document and leaving out the entity are
    // equally good. The key has four letters, so it is not dropped for its length.
    language.parse(fmt::format(R"(<!DOCTYPE pack [<!ENTITY secret SYSTEM "file://{}">]>
        <pack><t n="leak">&secret;</t></pack>)",
                               writeWritableFile("secret", "private")));
    EXPECT_EQ(language.getText("leak"), kMissing);
}

TEST(LanguageManager, AsksForAFullPackUnlessItsOwnSuitsTheDevice) {
    writePackagedFile("lang.zip", packOf("2026"));
    const TXLanguageManager& language = started();
    // Language and country must both match the pack; if either differs, the reported stamp is 0.
    for (const auto& [locale, stamp] : {std::pair{"en_GB", "2026"}, {"en_US", "0"}, {"fr_GB", "0"}}) {
        Device::setLocale(locale);
        EXPECT_EQ(language.getLastUpdated(), stamp) << locale;
    }
    EXPECT_EQ(DravoMenuScene::FONT_NAME, DravoMenuScene::DEFAULT_FONT_NAME);
}

TEST(LanguageManager, PrefersTheInstalledPackAndChangesTheFontForOtherLanguages) {
    Device::setLocale("es_ES");
    writePackagedFile("lang.zip", packOf("packaged"));
    writeWritableFile("lang.zip", packOf("installed"));
    EXPECT_EQ(started().getText("menu.title"), "installed");
    // The pack itself is en_GB, so the font follows the locale of the device.
    EXPECT_EQ(DravoMenuScene::FONT_NAME, "Thonburi-Bold");
}

TEST(LanguageManager, ReplacesAnUnreadableInstalledPack) {
    writePackagedFile("lang.zip", packOf("packaged"));
    // The archive can be opened, but its document is never closed.
    writeWritableFile("lang.zip", makeZip({{"language.xml", "<pack>"}}));
    EXPECT_EQ(started().getText("menu.title"), "packaged");
}

TEST(LanguageManager, TakesThePicturesOfAPackThatIsNotOlder) {
    Director::shared().setSurface(1280, 720);
    writePackagedFile("lang.zip", packOf("2025", {{"imgPreComp.png", "teaser"}}));
    TestServer server;
    const auto refreshWith = [&](const std::string& pack) {
        server.answerWith(pack);
        started().updateLanguage();
        Workers::waitUntilIdle();
    };
    EXPECT_EQ(readWritableFile("imgPreComp.png"), "teaser");

    refreshWith(packOf("2026", {{"imgStartPage.png", "plain"}, {"imgStartPage-hd.png", "sharp"}}));
    EXPECT_EQ(started().getText("menu.title"), "2026");
    EXPECT_EQ(readWritableFile("imgStartPage-hd.png"), "sharp");
    EXPECT_FALSE(Files::exists(Files::writablePath("imgPreComp.png")));

    // This pack brings no pictures. Had it been taken, the start page would have gone the way of
    // imgPreComp.png above.
    refreshWith(packOf("2024"));
    EXPECT_EQ(readWritableFile("imgStartPage.png"), "plain");
}

TEST(LanguageManagerThreads, RunsOneRefreshAtATime) {
    TestServer server;
    server.misbehave(TestServer::Fault::Stall);
    TXLanguageManager& language = started();
    language.updateLanguage();
    server.waitForRequest();
    // The first refresh must have been caught by the stall before the server behaves again, or it
    // would simply finish.
    server.behave();

    language.updateLanguage();
    // A second refresh would have sent its request long before this one comes back.
    EXPECT_TRUE(Http::transfer({.url = server.url() + "later"}));
    // The first refresh is still stalled, and quitting cancels it.
    Workers::quit();
    EXPECT_THAT(server.takeTargets(), testing::ElementsAre(testing::StartsWith("/languages/"), "/later"));
}

TEST(LanguageManagerThreads, ShowsAWholePackToReadersDuringARefresh) {
    writePackagedFile("lang.zip", packOf("1000"));
    TestServer server;
    TXLanguageManager& language = started();
    for (int stamp = 1001; stamp <= 1010; ++stamp) {
        server.answerWith(packOf(std::to_string(stamp)));
        language.updateLanguage();
        do {
            const std::string title = language.getText("menu.title");
            // A refresh may finish between the two reads, so the stamp may be newer than the title
            // but not older. Comparing as text works because all stamps have four digits.
            ASSERT_LE(title, language.getLastUpdated());
            ASSERT_GE(title, std::to_string(stamp - 1));
        } while (!Workers::areIdle());
    }
    EXPECT_EQ(language.getText("menu.title"), "1010");
}

}  // namespace
}  // namespace torvixer
