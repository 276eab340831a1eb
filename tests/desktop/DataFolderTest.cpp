/*
 * Plays whole races through scripted journeys while the folder for the player's files is full or
 * read-only. A small disk is placed at that folder before the journey starts, and a test is
 * skipped with the disk's own reason where that cannot be done. Saving may fail during the
 * trouble, but the race must go on and the old record must survive it.
 */
#include <gmock/gmock.h>

#include "core/data/JSONText.h"
#include "core/data/JSONUtil.h"
#include "engine/io/Files.h"
#include "support/Journey.h"
#include "support/SmallDisk.h"
#include "support/TestFiles.h"

namespace torvixer {
namespace {

/// A player who has raced before and chose automatic steering.
constexpr std::string_view kOldRecord = R"({"credits":700,"gift_count":2,"races_raced":4})";

/// From the top menu to a race on the built-in track, when the player is asked nothing on the way.
constexpr std::string_view kToTheTracks = R"(until TorvixerRootMenu
tap play_btn
until TorvixerModeSelect
tap globarra_btn
until TorvixerTrackSelect
expect btitle_txt CHOOSE A TRACK)";

// The key goes down once the race runs and is let go only after it has ended, so the kart
// accelerates throughout.
constexpr std::string_view kRace = R"(tap race_btn
until TorvixerChooseControls
tap auto_btn
until TorvixerLoadingScene
await race_btn
tap race_btn
until TorvixerEngine
key down up
until TorvixerUnloadingScene
key up up)";

constexpr std::string_view kToTheResult = R"(until GlobarraRaceComplete
expect trackNameandNumber_txt TRACK: HW1)";

// Gives -1 for a record that cannot be parsed or is no object, so a damaged file fails the
// comparisons and does not crash the test.
int member(const std::string& record, const wchar_t* key) {
    const JSONValuePtr stored = JSONText::Parse(record);
    return stored && stored->IsObject() ? JSONUtil::intValueForKey(key, stored->AsObject()) : -1;
}

TEST(FullDataFolder, StillRacesTheBuiltInTrackInItsOwnLanguage) {
    SmallDisk disk(Files::writablePath(), 64 << 10);
    if (!disk.whyNot().empty()) GTEST_SKIP() << disk.whyNot();
    // Filled before the game starts, so this run has no stored record and passes the bonus popup
    // that kToTheTracks does not expect.
    disk.fill();

    Journey journey({.width = 480, .height = 320});
    journey.play(
        "until TorvixerRootMenu\ntap play_btn\nuntil TorvixerModeSelect\ntap globarra_btn\n"
        "until TorvixerBonusPopup\ntap close_btn\nuntil TorvixerTrackSelect\nexpect btitle_txt CHOOSE A "
        "TRACK");
    journey.play(kRace);
    journey.play("until TorvixerAchievementPopup\ntap close_btn");
    journey.play(kToTheResult);
}

enum class Trouble { ReadOnly, Full };

class TroubledDataFolder : public testing::TestWithParam<Trouble> {
protected:
    void startTrouble() {
        if (GetParam() == Trouble::ReadOnly) return disk.setReadOnly(true);
        disk.fill();
    }

    void endTrouble() {
        if (GetParam() == Trouble::ReadOnly) return disk.setReadOnly(false);
        disk.makeRoom();
    }

    SmallDisk disk{Files::writablePath(), 64 << 20};
};

TEST_P(TroubledDataFolder, KeepsTheOldRecordAndSavesTheRaceOnceItCan) {
    if (!disk.whyNot().empty()) GTEST_SKIP() << disk.whyNot();
    writeWritableFile("_user.json", kOldRecord);
    Journey journey({.width = 480, .height = 320});
    journey.play(kToTheTracks);

    // Read again here, as the game may have rewritten the record on its way to the tracks.
    const std::string saved = readWritableFile("_user.json");
    ASSERT_EQ(member(saved, L"credits"), 700);

    startTrouble();
    journey.play(kRace);
    journey.play(kToTheResult);
    // Compares the whole text, so a half-written record would show as well.
    EXPECT_EQ(readWritableFile("_user.json"), saved);

    endTrouble();
    // The sound button saves the record, which by now holds the race in memory: 4 races become 5.
    journey.play("tap sound_btn");
    const std::string resaved = readWritableFile("_user.json");
    EXPECT_EQ(member(resaved, L"races_raced"), member(saved, L"races_raced") + 1);
    EXPECT_GT(member(resaved, L"credits"), 700);
}

INSTANTIATE_TEST_SUITE_P(, TroubledDataFolder, testing::Values(Trouble::ReadOnly, Trouble::Full),
                         [](const auto& info) {
                             return info.param == Trouble::ReadOnly ? "ReadOnly" : "Full";
                         });

}  // namespace
}  // namespace torvixer
