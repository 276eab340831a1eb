/*
 * Checks the track selection: which location and track are chosen, what is offered for a location
 * that is not installed, how the strip of flags moves, and which pictures are loaded. Scripts tap
 * and press keys, and the tests then look at elements, at files in the writable folder or at the
 * texture cache. The tests of damaged pictures spoil a copy first and expect it to be restored or,
 * on a full disk, bypassed.
 */
#include <gmock/gmock.h>
#include <sys/stat.h>

#include <array>

#include "engine/draw/TextureCache.h"
#include "engine/io/Files.h"
#include "menus/Fixtures.h"
#include "support/SmallDisk.h"
#include "support/TestFiles.h"

namespace torvixer {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class TrackSelect : public testing::Test {
protected:
    TrackSelect() {
        makeSeasonedPlayer();
        // Marks uk as installed without writing its level, music or tiles; these tests need only
        // the mark.
        record->setHasDownloadedLocation("uk", true);
    }

    void press(const std::string& key) { journey.play("key down " + key + "\nkey up " + key + "\nstep 4"); }
    // The chosen button is disabled, so it cannot be tapped a second time.
    static bool isChosen(const std::string& button) { return !element(button).isEnabled(); }
    /// From 0, among the seven flags in view.
    static float placeInStrip(const std::string& flag) { return (element(flag).box().centre().x - 130) / 83; }

    Journey journey{{.width = 800, .height = 480, .locale = "en_AU"}};
    TXUserManager* record = TXUserManager::sharedManager();
};

TEST_F(TrackSelect, OpensOnTheCurrentTrackAndStartsAnotherLocationAtItsFirst) {
    journey.play("set CURRENT_LOCATION uk\nset CURRENT_TRACK uk2\nopen TorvixerTrackSelect");
    EXPECT_TRUE(isChosen("flag_uk") && isChosen("track2_btn"));

    journey.play("tap flag_at");
    EXPECT_TRUE(isChosen("track1_btn") && !isChosen("track2_btn") && !isChosen("flag_uk"));

    // From track 1 the arrow keys lead to 2, 1, 1, 1, 2, because up stops at the first track.
    // Wrapping round would have ended on 3.
    for (const char* key : {"down", "up", "up", "up", "down", "enter"}) press(key);
    journey.play("until TorvixerLoadingScene 30\nexpect territory_txt HALLOWEEN - HW2");
    EXPECT_THAT(takeViews(), ElementsAre("/main_menu/globarra/AT/track2/race"));
}

TEST_F(TrackSelect, ALocationThatIsNotInstalledOffersOnlyItsDownload) {
    journey.play("open TorvixerTrackSelect\nawait track1_picture 0\nhidden download_btn\ntap flag_us");

    journey.play("await download_btn 0\nhidden track1_picture");
    for (const char* name : {"race_btn", "practice_btn", "bestLaps_btn", "upgradeKart_btn"}) {
        EXPECT_FALSE(element(name).isEnabled()) << name;
    }
    // Enter follows what is on offer, here the download and not a race.
    press("enter");
    journey.play("until TrackDownload 30");
    EXPECT_THAT(takeViews(), ElementsAre("/main_menu/globarra/US/download"));
}

TEST(TrackPicture, ADamagedCopyOfABuiltInOneIsCopiedAgain) {
    makeSeasonedPlayer();
    const std::string packaged(asText(Files::read("at2.png").value()));
    writeWritableFile("_bundleversion.nfo", "3");
    writeWritableFile("at2.png", packaged.substr(0, packaged.size() / 2));
    Journey journey({.width = 800, .height = 480});

    journey.play("set CURRENT_LOCATION at\nopen TorvixerTrackSelect\nawait track2_picture 0");

    EXPECT_TRUE(readWritableFile("at2.png") == packaged);
}

struct LargePicture {
    const char* scale;
    // A height of 480 goes with the plain picture, 720 with the -hd one.
    int height;
    const char* copy;
    /// A healthy copy beside the damaged one, which the screen does not read.
    const char* twin;
};

class DamagedLargePicture : public testing::TestWithParam<LargePicture> {};

TEST_P(DamagedLargePicture, IsCopiedAgainAtStart) {
    const std::string packaged(asText(Files::read(GetParam().copy).value()));
    writeWritableFile("_bundleversion.nfo", "3");
    writeWritableFile(GetParam().copy, packaged.substr(0, packaged.size() / 2));
    // Without a twin both calls give inode 0, and the comparison at the end holds by itself.
    const auto twinInode = [twin = GetParam().twin] {
        struct stat status {};
        if (twin) stat(Files::writablePath(twin).c_str(), &status);
        return status.st_ino;
    };
    if (GetParam().twin) writeWritableFile(GetParam().twin, asText(Files::read(GetParam().twin).value()));
    // Noted after the healthy twin is written and before the Journey starts, so that a rewrite at
    // start would show.
    const ino_t twin = twinInode();
    Journey journey({.width = 800, .height = GetParam().height});

    journey.play("until TorvixerRootMenu");

    EXPECT_TRUE(readWritableFile(GetParam().copy) == packaged);
    EXPECT_EQ(twinInode(), twin);
}

INSTANTIATE_TEST_SUITE_P(Scales, DamagedLargePicture,
                         testing::Values(LargePicture{"Plain", 480, "at_large.jpg", nullptr},
                                         LargePicture{"Sharp", 720, "at_large-hd.jpg", nullptr},
                                         LargePicture{"SharpBesidePlain", 720, "at_large-hd.jpg",
                                                      "at_large.jpg"}),
                         [](const auto& info) { return std::string(info.param.scale); });

/// Where the large picture of the built-in location is drawn from, a damaged copy of it having been found
/// on a full disk.
class LargePictureOnAFullDisk : public testing::TestWithParam<std::array<const char*, 2>> {};

TEST_P(LargePictureOnAFullDisk, IsReadFromThePackage) {
    SmallDisk disk(Files::writablePath(), 16 << 20);
    if (!disk.whyNot().empty()) GTEST_SKIP() << disk.whyNot();
    const std::string packaged(asText(Files::read("at_large.jpg").value()));
    writeWritableFile("_bundleversion.nfo", "3");
    writeWritableFile("at_large.jpg", packaged.substr(0, packaged.size() / 2));
    makeSeasonedPlayer();
    // The damaged copy and the player's record need room, so they come before this.
    disk.fill();
    Journey journey({.width = 800, .height = 480});

    journey.play(GetParam()[1]);

    // Purging first drops textures that nobody uses, so what find() returns is still held.
    TextureCache::shared().purgeUnused();
    EXPECT_NE(TextureCache::shared().find(Files::fullPath("at_large.jpg")), nullptr);
    // The small picture must not stand in for the large one.
    EXPECT_EQ(TextureCache::shared().find(Files::fullPath("at_small.jpg")), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Screens, LargePictureOnAFullDisk,
                         testing::Values(std::array{"Background", "until TorvixerRootMenu"},
                                         std::array{
                                             "FlagStrip",
                                             "set CURRENT_LOCATION uk\nopen TorvixerTrackSelect\nstep 200\n"
                                             "tap flag_at\nstep 100"}),
                         [](const auto& info) { return std::string(info.param[0]); });

TEST_F(TrackSelect, ADamagedLargePictureOfTheBuiltInLocationIsCopiedAgain) {
    journey.play("set CURRENT_LOCATION uk\nopen TorvixerTrackSelect\nstep 200");
    const std::string packaged = readWritableFile("at_large.jpg");
    writeWritableFile("at_large.jpg", packaged.substr(0, packaged.size() / 2));

    journey.play("tap flag_at\nstep 100");

    EXPECT_TRUE(readWritableFile("at_large.jpg") == packaged);
}

TEST_F(TrackSelect, BadgesBelongToTheKartClassAndTheChallengeHasNone) {
    // One result for class 1. Its badge shows for that class, is hidden for class 2, and is hidden
    // again for class 1 under GAME_MODE 2, so the last absence is due to the mode.
    record->addStatsForRace(LevelUtil::getNameForRace(1, "at3"), 2, 2000, 6000);
    journey.play(R"(open TorvixerTrackSelect
                    await track3_badge2 0
                    set KART_TYPE 2
                    open TorvixerTrackSelect
                    hidden track3_badge2
                    set KART_TYPE 1
                    set GAME_MODE 2
                    open TorvixerTrackSelect
                    hidden track3_badge2
                    hidden practice_btn
                    hidden bestLaps_btn
                    tap race_btn
                    check GAME_MODE 2)");
}

TEST_F(TrackSelect, TheStripPutsTheDevicesCountrySecondAndScrollsAndWrapsRound) {
    journey.play("open TorvixerTrackSelect");
    // The locale en_AU makes au the device's country.
    EXPECT_FLOAT_EQ(placeInStrip("flag_au"), 1);
    EXPECT_FLOAT_EQ(placeInStrip("flag_uk"), 2);

    journey.play("tap flag_ru\nstep 90");
    EXPECT_NEAR(placeInStrip("flag_ru"), 5, 0.01);
    journey.play("tap flag_au\nstep 90");
    EXPECT_NEAR(placeInStrip("flag_au"), 1, 0.01);

    // From au at place 1, the first tap leads to at and the second wraps round to ca, the last
    // flag; pressing right goes back to at. The place is read with no steps in between, which
    // would catch a slide.
    journey.play("tap left_btn\ntap left_btn\ncheck CURRENT_LOCATION ca\nopen TorvixerTrackSelect");
    EXPECT_NEAR(placeInStrip("flag_ca"), 6, 0.01) << "a new screen does not slide";
    press("right");
    journey.play("check CURRENT_LOCATION at");
}

TEST_F(TrackSelect, APictureOutOfViewIsFreedAndComesBackWithItsFlag) {
    writeWritableFile("uk_large.jpg", makeJpeg(8, 8));
    const auto isHeld = [] {
        TextureCache::shared().purgeUnused();
        return TextureCache::shared().find(Files::writablePath("uk_large.jpg")) != nullptr;
    };
    journey.play("set CURRENT_LOCATION uk\nopen TorvixerTrackSelect\ntap flag_es\nstep 100");
    EXPECT_TRUE(isHeld());
    // After a move to another flag the picture is still held at 100 steps and has been given up by
    // step 140.
    journey.play("step 40");
    EXPECT_FALSE(isHeld());
    journey.play("tap flag_uk");
    EXPECT_TRUE(isHeld());
}

// There is no makeSeasonedPlayer() here, as the gift is for a new player. The test does not flush
// the record either, so both colours must have been saved when they were given.
TEST(Gift, TheFirstVisitGivesBothColoursAndSavesThemAtOnce) {
    Journey journey;
    journey.play("open TorvixerTrackSelect\nuntil TorvixerBonusPopup 13");

    EXPECT_THAT(readWritableFile("_user.json"), AllOf(HasSubstr("variant_8"), HasSubstr("variant_12")));
    journey.play("key down enter\nkey up enter\nuntil TorvixerTrackSelect 5");
    // A second visit stays on the track selection for 30 steps, so the gift is not repeated.
    journey.play("open TorvixerTrackSelect\nstep 30\nuntil TorvixerTrackSelect 0");
}

}  // namespace
}  // namespace torvixer
