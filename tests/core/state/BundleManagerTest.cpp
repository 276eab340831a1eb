/*
 * Checks which packaged files are copied to the writable folder, and when. A stored data version
 * decides whether existing copies are renewed; screen size, location and track decide which files
 * are wanted at all. The basic files are copied first, before a location is chosen, and the
 * remaining ones according to the location and track set in LevelUtil at the time of the call.
 */
#include <gtest/gtest.h>

#include "core/state/LevelUtil.h"
#include "core/state/TXBundleManager.h"
#include "engine/scene/Director.h"
#include "support/TestFiles.h"

namespace torvixer {
namespace {

struct Upgrade {
    const char* storedVersion;
    const char* newVersion;
    const char* copyAfterwards;
};

class BundleUpgrade : public testing::TestWithParam<Upgrade> {};

TEST_P(BundleUpgrade, RenewsCopiesOfAnOlderDataVersionOnly) {
    writeWritableFile("_bundleversion.nfo", GetParam().storedVersion);
    for (const char* name : {"at_large.jpg", "at.zip"}) {
        writePackagedFile(name, "packaged");
        // An older copy is already there, so the version alone decides whether it is replaced.
        writeWritableFile(name, "old");
    }
    TXBundleManager::sharedManager()->checkAndCopyBasicBundleFiles();
    TXBundleManager::sharedManager()->checkAndCopyRemainingBundleFiles();

    EXPECT_EQ(readWritableFile("_bundleversion.nfo"), GetParam().newVersion);
    EXPECT_EQ(readWritableFile("at_large.jpg"), GetParam().copyAfterwards);
    EXPECT_EQ(readWritableFile("at.zip"), GetParam().copyAfterwards);
}

// The packaged data has version 3. An empty, negative or lower version counts as older; an equal
// one keeps the copies, and so does a higher one, which is not lowered to 3 either.
INSTANTIATE_TEST_SUITE_P(Versions, BundleUpgrade,
                         testing::Values(Upgrade{"", "3", "packaged"},
                                         Upgrade{"-2000000000", "3", "packaged"},
                                         Upgrade{"2", "3", "packaged"}, Upgrade{"3", "3", "old"},
                                         Upgrade{"7", "7", "old"}));

TEST(BundleManager, CopiesOnlyWhatThisDeviceAndRaceNeed) {
    // Only the files written below may count as packaged.
    hideRealPackage();
    for (const char* name : {"at_large.jpg", "at_large-hd.jpg", "at.zip", "TrackAT1.zip", "TrackAT2.zip"}) {
        writePackagedFile(name, "packaged");
    }
    // On this surface the -hd picture is wanted in place of the plain one.
    Director::shared().setSurface(1280, 720);
    TXBundleManager& bundle = *TXBundleManager::sharedManager();

    bundle.checkAndCopyBasicBundleFiles();
    LevelUtil::CURRENT_LOCATION = "uk";
    bundle.checkAndCopyRemainingBundleFiles();
    EXPECT_EQ(readWritableFile("at_large-hd.jpg"), "packaged");
    // A missing file reads as empty text, so the joined result is empty only if neither was
    // copied.
    EXPECT_EQ(readWritableFile("at_large.jpg") + readWritableFile("at.zip"), "");

    LevelUtil::CURRENT_LOCATION = "at";
    // The lower-case code at2 selects TrackAT2.zip.
    LevelUtil::CURRENT_TRACK = "at2";
    bundle.checkAndCopyRemainingBundleFiles();
    EXPECT_EQ(readWritableFile("TrackAT2.zip"), "packaged");
    EXPECT_EQ(readWritableFile("TrackAT1.zip"), "");
}

}  // namespace
}  // namespace torvixer
