/*
 * Runs the track download screen frame by frame against a local server and checks which files it
 * asks for, what reaches the disk and whether the location counts as installed. The fixture stocks
 * the server with a set that just passes, and most cases then spoil one thing. As a download ends
 * at its first failure, the last file requested tells where it stopped.
 */
#include "services/TrackDownload.h"

#include <chrono>
#include <filesystem>
#include <random>

#include "core/state/LevelUtil.h"
#include "core/ui/MenuFixture.h"
#include "engine/io/Device.h"
#include "engine/io/Files.h"
#include "services/Addresses.h"
#include "services/Fixtures.h"
#include "support/TestServer.h"

namespace torvixer {
namespace {

constexpr const char* kTree = "globarra/mobile/1_0_0/";
/// Enough for every transfer and the frames between them.
constexpr int kDownloadFrames = 30;

/// The files of a location in the order they are fetched, each with the least size that passes.
constexpr std::pair<const char*, std::size_t> kFiles[] = {
    {"menu/uk_large.jpg", 5120},
    {"dataz/uk.zip", 10241},
    {"spritesheets/level_uk.plist", 800},
    {"spritesheets/level_uk.png", 10240},
    {"artzjpg/park.zip", 102401},
    {"artzjpg/docks.zip", 102401},
    {"artzjpg/moor.zip", 102401},
    {"menu/uk1.png", 512},
    {"menu/uk2.png", 512},
    {"menu/uk3.png", 512},
    {"music/uk.mp3", 10241},
};

// Pads the start with zero bytes up to the size, and would cut a start that is longer.
// filled("<html>", 20000) is those 6 characters and 19994 zeros.
std::string filled(std::string start, std::size_t size) {
    start.resize(size);
    return start;
}

// Builds the archive from which the screen learns the artwork names: "park" here leads to a
// request for artzjpg/park.zip. Only the second name varies, so a bad one is met after a good one.
std::string levelArchive(const std::string& secondArtwork) {
    const auto level = [](const std::string& artwork) {
        return "<plist><dict><key>artwork_name</key><string>" + artwork + "</string></dict></plist>";
    };
    // Random bytes hardly compress, so these 11000 keep the archive above the 10240 bytes it has
    // to exceed; the three short lists alone would not. The generator has its default seed, which
    // makes the archive the same in every run.
    std::string noise(11000, 0);
    std::ranges::generate(noise, std::mt19937());
    return makeZip({{"uk1.plist", level("park")},
                    {"uk2.plist", level(secondArtwork)},
                    {"uk3.plist", level("moor")},
                    {"noise", noise}});
}

class Download : public MenuFixture<TrackDownload> {
protected:
    Download() {
        LevelUtil::CURRENT_LOCATION = "uk";
        // The small picture is blue and the large one green, so that a test can tell by colour
        // which of them is showing.
        writePackagedFile("uk_small.jpg", makeJpeg(16, 16, kBlue));
        writePackagedFile("loading_bar.zip", makePackage({spriteAt("loading_bar", kDesignCentre)}));
        stockServer();
    }

    // Calling this again also restores whatever a case has spoilt in the listed files.
    void stockServer() const {
        for (const auto& [name, size] : kFiles) serve(name, filled("", size));
        // These two replace the zeros just served, because the screen reads their content and not
        // only their size.
        serve("menu/uk_large.jpg", filled(makeJpeg(16, 16, kGreen), 5120));
        serve("dataz/uk.zip", levelArchive("docks"));
    }

    void serve(const std::string& name, const std::string& content) const {
        server.addFile(kTree + name, content);
    }

    /// Runs a new download screen through its work, and answers what it asked for.
    std::vector<std::string> download(int contentScale = 1) {
        Director::shared().setSurface(800 * contentScale, 480 * contentScale);
        Director::shared().setDrawing(false);
        Director::shared().push(makeScene<TrackDownload>());
        runFrames(kDownloadFrames);
        Director::shared().clear();

        std::vector<std::string> names;
        for (const std::string& target : server.takeTargets()) {
            EXPECT_THAT(target, MatchesRegex(fmt::format(R"(/{}[^?]+\?s=[0-9]+)", kTree)));
            // "/globarra/mobile/1_0_0/menu/uk1.png?s=7" loses its query and then the tree with the
            // slash in front of it, hence the + 1, which leaves "menu/uk1.png".
            names.push_back(target.substr(0, target.find('?')).substr(std::strlen(kTree) + 1));
        }
        return names;
    }

    static bool isInstalled() { return record().getHasDownloadedLocation(LevelUtil::CURRENT_LOCATION); }

    TestServer server;
};

TEST_F(Download, FetchesEveryFileInTurnAndInstallsTheLocation) {
    const std::vector<std::string> requested = download();

    ASSERT_EQ(requested.size(), std::size(kFiles));
    for (std::size_t i = 0; i < requested.size(); ++i) {
        EXPECT_EQ(requested[i], kFiles[i].first);
        // Files are saved without their folder, so "menu/uk1.png" is looked for as "uk1.png".
        const std::string saved = Files::writablePath(requested[i].substr(requested[i].find('/') + 1));
        EXPECT_TRUE(Files::read(saved) == Files::read(scratchPath("server/") + kTree + requested[i]))
            << saved;
    }
    EXPECT_EQ(readWritableFile("_user.json"), R"({"has_uk":true})");
    EXPECT_EQ(LevelUtil::CURRENT_TRACK, "uk1");
}

TEST_F(Download, TheLargePictureFadesInBehindTheGrowingBar) {
    const Point besideTheBar{400, 100};
    const Point endOfTheFullBar{560, 240};
    openWindow();
    // Two frames are enough to show the small picture but not to fill the bar, so its far end must
    // not be red yet.
    runFrames(2);
    EXPECT_TRUE(Device::keepsAwake());
    EXPECT_GT(colorAt(besideTheBar).b, 200);
    EXPECT_NE(capturedAt(endOfTheFullBar), kRed);

    runFrames(kDownloadFrames);
    EXPECT_GT(colorAt(besideTheBar).g, 200);
    EXPECT_EQ(capturedAt(endOfTheFullBar), kRed);

    Director::shared().replace(make<Scene>());
    runFrames();
    EXPECT_FALSE(Device::keepsAwake());
}

TEST_F(Download, StopsAtTheFirstFileThatIsTooShort) {
    for (const auto& [name, size] : kFiles) {
        // Restocking undoes the short file of the previous round, so that the current one is the
        // only file below its limit, and by a single byte.
        stockServer();
        serve(name, filled("", size - 1));
        EXPECT_EQ(download().back(), name);
        EXPECT_FALSE(isInstalled()) << name;
    }
}

TEST_F(Download, AnErrorPageHalfAFileOrAFailedWriteFailsIt) {
    // The page is well above the least size for the music, so its length cannot give it away; the
    // 404 has to.
    server.answerWith(filled("<html>", 20000), 404, ".mp3");
    EXPECT_EQ(download().back(), "music/uk.mp3");

    serve("music/uk.mp3", filled("", 20000));
    server.misbehave(TestServer::Fault::CutShort, ".mp3");
    EXPECT_EQ(download().back(), "music/uk.mp3");
    EXPECT_FALSE(Files::exists(Files::writablePath("uk.mp3")));

    server.behave();
    // A folder of the same name makes the write fail. It can be created only after the check above
    // that no partial file was left behind.
    std::filesystem::create_directory(Files::writablePath("uk.mp3"));
    EXPECT_EQ(download().back(), "music/uk.mp3");

    // One check serves all three downloads, since an installation by any of them would still be on
    // record.
    EXPECT_FALSE(isInstalled());
}

TEST_F(Download, NeitherALevelNorALocationCanNameAFileElsewhere) {
    for (const char* artwork : {"", "../docks", "a/docks", "a\\docks", "a..b"}) {
        serve("dataz/uk.zip", levelArchive(artwork));
        // The name from the first level is good and its archive is still requested; the download
        // stops when it comes to the second.
        EXPECT_EQ(download().back(), "artzjpg/park.zip") << artwork;
        EXPECT_FALSE(isInstalled());
    }
    // A bad location is refused before anything at all is requested.
    LevelUtil::CURRENT_LOCATION = "../uk";
    EXPECT_THAT(download(), IsEmpty());
    EXPECT_FALSE(isInstalled());
}

TEST_F(Download, GivesUpOnlyBelowTheRateOfAnyPhoneNetwork) {
    server.misbehave(TestServer::Fault::Trickle, "uk2.png");
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(download().back(), "menu/uk2.png");
    const std::chrono::duration<double> trickled = std::chrono::steady_clock::now() - start;
    EXPECT_LT(trickled, std::chrono::seconds(15));
    EXPECT_FALSE(isInstalled());
    RecordProperty("trickled seconds", std::to_string(trickled.count()));

    // Twice the rate, for longer than the rate is judged over.
    serve("music/uk.mp3", filled("", 24 * 1024));
    server.answerAtRate(2 * 1024, ".mp3");
    // The music is the last file of a full run, so its name alone would not tell success from
    // failure; the next line does.
    EXPECT_EQ(download().back(), "music/uk.mp3");
    EXPECT_TRUE(isInstalled());
}

TEST_F(Download, OnlyALargeDeviceGetsTheHighResolutionPicture) {
    // Only the list exists in high resolution, so the run ends at the picture that belongs to it.
    // The large menu picture keeps its plain name until the device counts as large.
    serve("spritesheets/level_uk-hd.plist", filled("", 800));
    EXPECT_THAT(download(2), ElementsAre("menu/uk_large.jpg", "dataz/uk.zip",
                                         "spritesheets/level_uk-hd.plist", "spritesheets/level_uk-hd.png"));

    LevelUtil::IS_DEVICE_LARGE = true;
    EXPECT_THAT(download(2), ElementsAre("menu/uk_large-hd.jpg"));
}

TEST_F(Download, FailsWithoutAnAddressAndWorksBelowALongOne) {
    Addresses::configure({});
    download();
    EXPECT_FALSE(isInstalled());

    const std::string folder(250, 'x');
    // The link points back to the server's own folder, so the stocked files are also found below a
    // name of 250 characters, close to the 255 that common file systems allow.
    std::filesystem::create_directory_symlink(".", scratchPath("server/" + folder));
    Addresses::configure({.contentUrl = server.url() + folder});
    // The screen is run by hand because download() expects each target to begin with the tree, and
    // here the long folder comes first.
    Director::shared().push(makeScene<TrackDownload>());
    runFrames(kDownloadFrames);
    Director::shared().clear();
    EXPECT_TRUE(isInstalled());
}

}  // namespace
}  // namespace torvixer
