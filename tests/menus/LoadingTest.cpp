#include <gmock/gmock.h>

#include "engine/draw/TextureCache.h"
#include "engine/io/Files.h"
#include "menus/Fixtures.h"
#include "support/TestFiles.h"

namespace torvixer {
namespace {

using testing::ElementsAre;
using testing::StartsWith;

const std::string kLine = "{0,0}|{500,0}|{500,500}|{0,500}";

std::string levelArchive(const std::string& artwork, const std::string& secondLine = kLine) {
    return makeZip(
        {{"uk1.plist", "<plist><dict><key>artwork_name</key><string>" + artwork +
                           "</string><key>nodes</key><string>" + kLine +
                           "</string><key>nodes2</key><string>" + secondLine + "</string></dict></plist>"}});
}

/// A downloaded location with next to nothing in it.
class Loading : public testing::Test {
protected:
    Loading() {
        makeSeasonedPlayer();
        install();
    }

    void install() {
        writeWritableFile("uk.zip", levelArchive("Art"));
        writeWritableFile("uk.mp3", "music");
        writeWritableFile("Art.zip", makeZip({{"Art_r0_c0.png", makePng(4, 4)}}));
        Files::write(Files::writablePath("level_uk.png"), Files::read("level_at.png").value());
        Files::write(Files::writablePath("level_uk.plist"), Files::read("level_at.plist").value());
        record->setHasDownloadedLocation("uk", true);
        journey.play("set CURRENT_LOCATION uk\nset CURRENT_TRACK uk1");
    }

    static bool isCached(const std::string& key) { return TextureCache::shared().find(key) != nullptr; }

    Journey journey{{.width = 800, .height = 480}};
    TXUserManager* record = TXUserManager::sharedManager();
};

TEST_F(Loading, AnyUnusableFileLeadsBackToTheLocationsDownload) {
    const std::string artwork = readWritableFile("Art.zip");
    std::string unreachableEntry =
        makeZip({{"Art_r0_c0.png", makePng(4, 4)}, {"Art_r0_c1.png", makePng(4, 4)}});
    unreachableEntry[unreachableEntry.rfind("PK\1\2")] = 'x';
    writeWritableFile("..Art.zip", artwork);
    const std::vector<std::array<std::string, 3>> cases = {
        {"a damaged level", "uk.zip", "not an archive"},
        {"no artwork name", "uk.zip", levelArchive("")},
        {"an artwork name with a path", "uk.zip", levelArchive("./Art")},
        {"an artwork name with two dots", "uk.zip", levelArchive("..Art")},
        {"no second line", "uk.zip", levelArchive("Art", "")},
        {"no music", "uk.mp3", ""},
        {"a damaged sheet", "level_uk.png", "not a picture"},
        {"an empty sheet list", "level_uk.plist", ""},
        {"no tiles", "Art.zip", makeZip({})},
        {"an entry that cannot be reached", "Art.zip", unreachableEntry},
    };
    for (const auto& [fault, file, content] : cases) {
        SCOPED_TRACE(fault);
        install();
        writeWritableFile(file, content);
        journey.play("open TorvixerLoadingScene\nawait race_btn 20\ntap race_btn");
        EXPECT_TRUE(journey.can("until TorvixerTrackSelect 0") && journey.can("await download_btn 0"));
    }
    install();
    journey.play("open TorvixerLoadingScene\nawait race_btn 20\ntap race_btn\nuntil TorvixerEngine 0");
}

TEST_F(Loading, KeysTilesByFileNameAndPassesOverWhatIsNoTile) {
    const std::string tile = makePng(4, 4);
    writeWritableFile("Art.zip", makeZip({{"folder/", ""},
                                          {"folder/._Art_r0_c0.jpg", tile},
                                          {"cover.jpg", tile},
                                          {"folder/Art_r0_c0.png", tile},
                                          {"Art_r0_c1.png", "damaged"},
                                          {"Art_r0_c2.png", tile}}));
    journey.play("open TorvixerLoadingScene\nawait race_btn 20\ncheck IMAGE_TYPE png\nlose-context");

    EXPECT_THAT(element("status_txt").text(), StartsWith("2 TILES TOOK "));
    ASSERT_TRUE(isCached("Art_r0_c0.png") && isCached("Art_r0_c2.png"));
    EXPECT_EQ(TextureCache::shared().find("Art_r0_c0.png")->format(), PixelFormat::RGB565);
    EXPECT_EQ(TextureCache::shared().defaultFormat(), PixelFormat::RGBA8888);
}

TEST_F(Loading, ATouchHoldsTheTilesBackAndTheAdvanceKeyWaitsForThem) {
    journey.play("open TorvixerLoadingScene\ntouch down 0 9 9\ntouch up 0 9 9\nkey down enter\nkey up enter");
    journey.play("step 121\nhidden race_btn\ncheck CURRENT_ARTWORK_NAME Art");
    EXPECT_FALSE(isCached("Art_r0_c0.png"));

    journey.play("await race_btn 2\nkey down enter\nuntil TorvixerEngine 4");
}

TEST_F(Loading, ARestartKeepsTheTilesAndTheUnloadingSceneFreesThem) {
    journey.play("open TorvixerLoadingScene\nawait race_btn 20");
    const std::weak_ptr<Texture> tile = TextureCache::shared().find("Art_r0_c0.png");

    journey.play("set GAME_SHOULD 2\nopen TorvixerLoadingScene\nawait race_btn 20");
    EXPECT_FALSE(tile.expired());
    journey.play("open TorvixerUnloadingScene\nstep 2");
    EXPECT_TRUE(tile.expired());
}

TEST(Advertisement, ATapAbandonsTheRaceAndOpensTheLinkOnce) {
    Journey journey({.addresses = {.adUrl = Options::kLocalAd}});
    makeSeasonedPlayer();

    journey.play("open TorvixerLoadingScene\ntap ad_btn\nuntil TorvixerUnloadingScene 0");
    journey.play("until TorvixerTrackSelect 30\nstep 120");

    EXPECT_THAT(takeShellCalls(),
                ElementsAre(ShellCall{"trackEvent", "/main_menu/cross_promotion", "Cross Promotion"},
                            ElementsAre("navigateToURL", StartsWith("http"))));
    EXPECT_EQ(TXUserManager::sharedManager()->getTotalPoints(), 0);
}

}  // namespace
}  // namespace torvixer
