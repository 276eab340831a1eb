/*
 * Plays the loading scene with sound, damaged and missing files and checks where the player ends
 * up. A downloaded location with an unusable file leads back to the track selection and its
 * download, while a built-in location is healed from the package and raced. The file tests write
 * into the writable folder first, then run a script through a Journey, and finally read the folder
 * or the texture cache.
 */
#include <gmock/gmock.h>
#include <sys/stat.h>

#include <map>
#include <random>

#include "engine/draw/TextureCache.h"
#include "engine/io/Files.h"
#include "engine/io/ZipReader.h"
#include "menus/Fixtures.h"
#include "race/TorvixerEngine.h"
#include "race/kart/KartSprite.h"
#include "support/SmallDisk.h"
#include "support/TestFiles.h"

namespace torvixer {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;

const std::string kLine = "{0,0}|{500,0}|{500,500}|{0,500}";

// An empty `secondLine` still writes the `nodes2` key, so that case tests an empty line and not a
// missing key. The arguments go into the XML as they are.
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

    // Writes a full set of files for uk, replacing whatever an earlier case damaged, and marks the
    // location as downloaded again, since a failed load clears that mark. The level names its
    // artwork Art, hence Art.zip.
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

// Each case replaces one file of a healthy set, so a return to the track selection can be put down
// to that file alone.
TEST_F(Loading, AnyUnusableFileLeadsBackToTheLocationsDownload) {
    const std::string artwork = readWritableFile("Art.zip");
    std::string unreachableEntry =
        makeZip({{"Art_r0_c0.png", makePng(4, 4)}, {"Art_r0_c1.png", makePng(4, 4)}});
    // The last of these signatures heads the central directory record of the second tile. Spoiling
    // its first letter leaves the record of the first tile intact, so the archive is not simply
    // empty.
    unreachableEntry[unreachableEntry.rfind("PK\1\2")] = 'x';
    // With a sound archive under this name, the case with two dots can only fail because of the
    // name itself. For ./Art the path already leads to Art.zip.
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
    // The same script with nothing damaged reaches the race, which shows that the cases above fail
    // through their damage and not through the fixture.
    install();
    journey.play("open TorvixerLoadingScene\nawait race_btn 20\ntap race_btn\nuntil TorvixerEngine 0");
}

// No flush follows the script, so the false in _user.json has to be written by the failing load
// itself.
TEST_F(Loading, SavesThatALocationThatFailedToLoadIsNotInstalled) {
    record->flush();
    writeWritableFile("uk.mp3", "");

    journey.play("open TorvixerLoadingScene\nawait race_btn 20\ntap race_btn\nuntil TorvixerTrackSelect 0");

    EXPECT_THAT(readWritableFile("_user.json"), HasSubstr(R"("has_uk":false)"));
}

// Of the six entries two count as tiles: the folder, the name that starts with a dot, the cover
// and the damaged picture are passed over. The tile inside folder/ is found under its bare file
// name.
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
    // The artwork's name is known by now, but its tile is not cached and the button is still
    // hidden: the touch holds back the tiles and not the level.
    journey.play("step 121\nhidden race_btn\ncheck CURRENT_ARTWORK_NAME Art");
    EXPECT_FALSE(isCached("Art_r0_c0.png"));

    journey.play("await race_btn 2\nkey down enter\nuntil TorvixerEngine 4");
}

TEST_F(Loading, ARestartKeepsTheTilesAndTheUnloadingSceneFreesThem) {
    journey.play("open TorvixerLoadingScene\nawait race_btn 20");
    // A weak pointer watches the texture without owning it; a shared one would keep the tile
    // alive, and expired() could not become true.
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

    // Matching exactly two shell calls after 120 further steps shows that the link was not opened
    // again. The address is matched by its beginning alone, hence the nested matcher.
    EXPECT_THAT(takeShellCalls(),
                ElementsAre(ShellCall{"trackEvent", "/main_menu/cross_promotion", "Cross Promotion"},
                            ElementsAre("navigateToURL", StartsWith("http"))));
    EXPECT_EQ(TXUserManager::sharedManager()->getTotalPoints(), 0);
}

/// How a copy of a built-in file in the writable folder was damaged: the file and what it holds instead.
struct Damage {
    // Becomes the test's name, so it must be unique within the suite and made of letters and
    // digits.
    const char* kind;
    const char* file;
    std::string (*damage)(const std::string& packaged);
};

// An archive cut like this loses its end record, which the zip format places last.
std::string firstHalf(const std::string& packaged) {
    return packaged.substr(0, packaged.size() / 2);
}

// The fixed seed gives the same bytes on every run, and the length stays that of the packaged
// file, so size alone does not betray the damage.
std::string randomBytes(const std::string& packaged) {
    std::mt19937 random(7);
    std::string bytes(packaged.size(), 0);
    for (char& byte : bytes) byte = static_cast<char>(random());
    return bytes;
}

/// One bit of the first track's compressed level, so that the archive opens but that entry fails its
/// checksum.
std::string flippedLevelBit(const std::string& packaged) {
    // A local header: signature, 22 bytes, name length (2), extra length (2), name, extra, data.
    constexpr std::size_t kNameAt = 30;
    const std::string header = "PK\3\4";
    const std::string name = "at1.plist";
    // Steps from one local header to the next until the name behind it matches. The archive must
    // contain the entry, as nothing else ends the loop.
    std::size_t start = packaged.find(header);
    while (packaged.compare(start + kNameAt, name.size(), name) != 0) {
        start = packaged.find(header, start + 1);
    }
    // The length is little-endian and sits just before the name: bytes 4 and 1 give 4 + 256 * 1 =
    // 260. Without the casts, a byte of 200 would count as -56 where char is signed.
    const std::size_t extra = static_cast<std::uint8_t>(packaged[start + kNameAt - 2]) +
                              256 * static_cast<std::uint8_t>(packaged[start + kNameAt - 1]);
    std::string flipped = packaged;
    // With no extra field this is byte 30 + 9 + 0 + 40 = 79 from the header, 40 bytes into the
    // compressed data, so the headers stay intact.
    flipped.at(start + kNameAt + name.size() + extra + 40) ^= 0x10;
    return flipped;
}

std::string trackList(const std::string& level) {
    return makeZip({{"at1.plist", level}, {"at2.plist", level}, {"at3.plist", level}});
}

std::string garbageTrackList(const std::string&) {
    return trackList("<plist><dict><key>nodes</key><string>{0,0}|{");
}

// No dict is closed, and each round adds 18 characters, about 7.2 million in all. A parser that
// calls itself for every dict would need 400,000 calls inside each other.
std::string deeplyNestedTrackList(const std::string&) {
    constexpr int kDepth = 400'000;
    std::string level = "<plist><dict><key>nodes</key>";
    for (int i = 0; i < kDepth; ++i) level += "<dict><key>a</key>";
    return trackList(level);
}

std::string nothing(const std::string&) {
    return "";
}

/// A player who has raced on the built-in location before: its copies are of the current data version.
void makeBuiltInCopy(const std::string& file, const std::string& content) {
    makeSeasonedPlayer();
    writeWritableFile("_bundleversion.nfo", "3");
    writeWritableFile(file, content);
}

/// Plays from the loading scene of the first built-in track into the race, until every kart drives.
void raceOnTheFirstBuiltInTrack() {
    Journey journey({.width = 800, .height = 480});
    journey.play("set CURRENT_LOCATION at\nset CURRENT_TRACK at1\nopen TorvixerLoadingScene");
    journey.play("await race_btn 400\ntap race_btn\nuntil TorvixerEngine 0\nkey down up\nstep 400");
    // The player starts last, about 300 steps after the lights come on.
    for (const KartSprite* kart : TorvixerEngine::INSTANCE->karts()) EXPECT_GT(kart->speed(), 0);
}

std::string packagedFile(const std::string& name) {
    return std::string(asText(Files::read(name).value()));
}

class BuiltInDamage : public testing::TestWithParam<Damage> {};

TEST_P(BuiltInDamage, IsCopiedAgainAndTheRaceStarts) {
    const std::string packaged = packagedFile(GetParam().file);
    makeBuiltInCopy(GetParam().file, GetParam().damage(packaged));

    raceOnTheFirstBuiltInTrack();

    // Comparing inside EXPECT_TRUE keeps a failure from printing two whole binary files.
    EXPECT_TRUE(readWritableFile(GetParam().file) == packaged);
}

INSTANTIATE_TEST_SUITE_P(Kinds, BuiltInDamage,
                         testing::Values(Damage{"TruncatedLocation", "at.zip", firstHalf},
                                         Damage{"RandomLocation", "at.zip", randomBytes},
                                         Damage{"BitFlippedLocation", "at.zip", flippedLevelBit},
                                         Damage{"GarbageTrackList", "at.zip", garbageTrackList},
                                         Damage{"DeeplyNestedTrackList", "at.zip", deeplyNestedTrackList},
                                         Damage{"TruncatedTrackArchive", "TrackAT1.zip", firstHalf},
                                         Damage{"RandomTrackArchive", "TrackAT1.zip", randomBytes},
                                         Damage{"GarbageSheet", "level_at.png", randomBytes},
                                         Damage{"TruncatedSheetList", "level_at.plist", firstHalf},
                                         Damage{"EmptyMusic", "at.mp3", nothing}),
                         [](const auto& info) { return std::string(info.param.kind); });

TEST(BuiltInCopy, ThatIsDamagedOnAFullDiskMakesWayForThePackagedFile) {
    SmallDisk disk(Files::writablePath(), 16 << 20);
    if (!disk.whyNot().empty()) GTEST_SKIP() << disk.whyNot();
    // The damaged copy is written before the disk is filled, as there would be no room for it
    // afterwards. With no space for a fresh copy, the damaged one is removed and the race still
    // starts.
    makeBuiltInCopy("at.zip", firstHalf(packagedFile("at.zip")));
    disk.fill();

    raceOnTheFirstBuiltInTrack();

    EXPECT_FALSE(Files::exists(Files::writablePath("at.zip")));
}

TEST(BuiltInCopy, ThatReadsIsKeptThoughThePackageDiffers) {
    std::unique_ptr<ZipReader> packaged = ZipReader::open("at.zip");
    ZipEntries entries;
    for (const ZipReader::Entry& entry : packaged->entries()) {
        entries.emplace_back(entry.name, asText(packaged->read(entry.name).value()));
    }
    const std::string repacked = makeZip(entries);
    // Were the two alike, the last comparison could not tell a kept copy from a replaced one.
    ASSERT_TRUE(repacked != packagedFile("at.zip"));
    makeBuiltInCopy("at.zip", repacked);

    raceOnTheFirstBuiltInTrack();

    EXPECT_TRUE(readWritableFile("at.zip") == repacked);
}

/// One copy damaged among healthy ones, on a track whose race reads it or not.
struct DamagedAmongHealthy {
    const char* kind;
    const char* track;
    const char* file;
    std::string (*damage)(const std::string& packaged);
    // Selects the outcome: true means that the race starts and the file is restored, false that
    // the player is sent back and the damage stays.
    bool read;
};

/// A copy written again is a new file.
ino_t inodeOf(const std::string& file) {
    struct stat status {};
    stat(Files::writablePath(file).c_str(), &status);
    return status.st_ino;
}

class DamagedAmongHealthyCopies : public testing::TestWithParam<DamagedAmongHealthy> {};

TEST_P(DamagedAmongHealthyCopies, IsTheOnlyOneCopiedAgain) {
    const auto& [kind, track, damaged, damage, read] = GetParam();
    makeBuiltInCopy(damaged, damage(packagedFile(damaged)));
    std::map<std::string, ino_t> healthy;
    // Seven files less the damaged one leave six, whose inodes are noted before the Journey
    // starts. Comparing contents would not show that a healthy file was copied again.
    for (const char* file : {"at.zip", "at.mp3", "level_at.png", "level_at.plist", "level_at-hd.png",
                             "level_at-hd.plist", "TrackAT1.zip"}) {
        if (file == std::string(damaged)) continue;
        writeWritableFile(file, packagedFile(file));
        healthy[file] = inodeOf(file);
    }
    Journey journey({.width = 800, .height = 480});

    journey.play("set CURRENT_LOCATION at\nset CURRENT_TRACK " + std::string(track) +
                 "\nopen TorvixerLoadingScene\nawait race_btn 400\ntap race_btn");

    journey.play(read ? "until TorvixerEngine 0" : "until TorvixerTrackSelect 0");
    EXPECT_EQ(readWritableFile(damaged) == packagedFile(damaged), read);
    for (const auto& [file, inode] : healthy) EXPECT_EQ(inodeOf(file), inode) << file;
}

INSTANTIATE_TEST_SUITE_P(
    Files, DamagedAmongHealthyCopies,
    testing::Values(DamagedAmongHealthy{"Sheet", "at1", "level_at.png", randomBytes, true},
                    DamagedAmongHealthy{"Music", "at1", "at.mp3", nothing, true},
                    DamagedAmongHealthy{"TrackArchive", "at1", "TrackAT1.zip", firstHalf, true},
                    // The level of a track elsewhere is not in the built-in archive.
                    DamagedAmongHealthy{"UnreadLocation", "uk1", "at.zip", randomBytes, false}),
    [](const auto& info) { return std::string(info.param.kind); });

}  // namespace
}  // namespace torvixer
