/*
 * Covers the game's shared state: rankings and points of a challenge, achievements, the order of
 * the career, stored preferences and sound. LevelUtil holds what a race reads, in static members
 * that the tests fill directly. TXUserData keeps the stored choices, and applyUserPreferences
 * carries them over to LevelUtil. TXAudioManager stands between the game and Audio and decides
 * whether a sound is played and how loud.
 */
#include <gmock/gmock.h>

#include "core/state/LevelUtil.h"
#include "core/state/TXAudioManager.h"
#include "core/state/TXUserData.h"
#include "core/state/TrackInfo.h"
#include "engine/audio/Audio.h"
#include "engine/io/Settings.h"
#include "support/TestFiles.h"

namespace torvixer {
namespace {

using Ranking = LevelUtil::ChallengerArray<int>;

// Entry 0 is unused, as drivers count from 1, and a time of 0 means none. A driver without a time
// holds his place, and the others are sorted only on their own side of him: with times 500, none,
// 300, 100 the order becomes 1, 2, 4, 3. Equal times keep the lower number first.
TEST(LevelUtil, RanksByTimeWithoutPassingADriverWhoHasNone) {
    const std::pair<Ranking, Ranking> cases[] = {
        {{0, 400, 300, 200, 100}, {0, 4, 3, 2, 1}},
        {{0, 0, 300, 200, 200}, {0, 1, 3, 4, 2}},
        {{0, 500, 0, 300, 100}, {0, 1, 2, 4, 3}},
        {{0, 500, 400, 300, 0}, {0, 3, 2, 1, 4}},
    };
    LevelUtil::NUMBER_OF_CHALLENGERS = 4;
    for (const auto& [times, order] : cases) {
        LevelUtil::CHALLENGER_TIMES = times;
        LevelUtil::challengeSort();
        EXPECT_EQ(LevelUtil::CHALLENGERS_SORTED_TIMES, order);
    }
}

TEST(LevelUtil, AwardsARoundsPointsAfterRanking) {
    LevelUtil::NUMBER_OF_CHALLENGERS = 6;
    LevelUtil::CHALLENGER_TIMES = {0, 600, 500, 400, 300, 200, 100};
    LevelUtil::CHALLENGER_POINTS = {0, 0, 2};

    LevelUtil::challengeEndRound();
    EXPECT_EQ(LevelUtil::CHALLENGE_ROUND, 1);
    // From first to last place the round gives 10, 7, 5, 3, 1 and 0 points. Driver 2 comes fifth
    // and goes from 2 to 3.
    EXPECT_EQ(LevelUtil::CHALLENGER_POINTS, (Ranking{0, 0, 3, 3, 5, 7, 10}));
    // The points were ranked before the round's were added, so driver 2 leads with his old 2 and
    // the rest stand in number order.
    EXPECT_EQ(LevelUtil::CHALLENGERS_SORTED_POINTS, (Ranking{0, 2, 1, 3, 4, 5, 6}));

    LevelUtil::challengeSort();
    EXPECT_EQ(LevelUtil::CHALLENGERS_SORTED_POINTS, (Ranking{0, 6, 5, 4, 2, 3, 1}));
}

TEST(LevelUtil, HoldsAtMost64AchievementsUntilTheStatsAreCleared) {
    for (int i = 1; i <= 65; ++i) LevelUtil::addAchievement(std::to_string(i));
    EXPECT_EQ(LevelUtil::STAT_NUM_ACHIEVEMENTS, 64);
    // The 65th achievement is dropped; it does not push out an earlier one.
    EXPECT_EQ(LevelUtil::STAT_ACHIEVEMENTS.back(), "64");

    LevelUtil::clearStats();
    EXPECT_EQ(LevelUtil::STAT_NUM_ACHIEVEMENTS, 0);
    EXPECT_THAT(LevelUtil::STAT_ACHIEVEMENTS, testing::Each(""));
}

TEST(TrackInfo, NamesRacesAndWalksTheCareer) {
    EXPECT_EQ(LevelUtil::getNameForRace(0, "at1"), "ios_career_club_at1");
    EXPECT_EQ(LevelUtil::getNameForRace(3, "ca3"), "ios_career_extreme_ca3");
    EXPECT_EQ(TrackInfo::getNextTrack("at3"), "uk1");
    // The last track, an unknown one and an empty name all have no successor.
    for (const char* last : {"ca3", "zz1", ""}) EXPECT_EQ(TrackInfo::getNextTrack(last), "");
    EXPECT_EQ(TrackInfo::shownCode("at2"), "hw2");
    EXPECT_EQ(TrackInfo::shownCode("au2"), "au2");
}

auto raceSettings() {
    // Going through LevelUtil tests the whole way from the stored value to what a race uses.
    TXUserData::sharedUserData()->applyUserPreferences();
    return std::tuple(LevelUtil::CONTROL_MODE, LevelUtil::MANUAL_CONTROL_TYPE, LevelUtil::DRIVING_LINE,
                      LevelUtil::KART_TYPE, LevelUtil::KART_UPGRADE);
}

TEST(UserData, RestoresTheRaceSettings) {
    TXUserData& data = *TXUserData::sharedUserData();
    data.setControlMode(CONTROL_MODE_AUTO_STEER);
    data.setManualControlType(MANUAL_CONTROL_TYPE_B);
    data.setDrivingLine(false);
    data.setKartType(3);
    // The value comes first and the kart second. The upgrade shows up in the race settings because
    // kart 3 is also the chosen one.
    data.setKartUpgrade(2, 3);
    data.setKartVariant(12, 3);

    EXPECT_EQ(raceSettings(), std::tuple(CONTROL_MODE_AUTO_STEER, MANUAL_CONTROL_TYPE_B, false, 3, 2));
    EXPECT_TRUE(data.getHasChosenControl());
    EXPECT_EQ(data.getKartVariant(3), 12);
    EXPECT_EQ(data.getKartVariant(1), 4);
}

TEST(UserData, ReadsAChoiceOutsideItsRangeAsTheDefault) {
    const auto defaults = std::tuple(CONTROL_MODE_MANUAL, MANUAL_CONTROL_TYPE_A, true, 1, 0);
    EXPECT_EQ(raceSettings(), defaults);
    // 13 lies just above the highest variant, as 12 is accepted in the test before.
    for (const int stored : {-1, 13}) {
        for (const char* key :
             {"control_mode", "manual_control_type", "kart_type", "kart1_upgrade", "kart2_variant"}) {
            Settings::setInt(key, stored);
        }
        EXPECT_EQ(raceSettings(), defaults);
        EXPECT_EQ(TXUserData::sharedUserData()->getKartVariant(2), 1);
    }
}

TEST(UserData, KeepsADeviceIdOfFourCharactersOrMore) {
    TXUserData& data = *TXUserData::sharedUserData();
    data.setStringForKey("guid", "abcd");
    EXPECT_EQ(data.getGUID(), "abcd");
    data.setStringForKey("guid", "abc");
    const std::string made = data.getGUID();
    EXPECT_EQ(made.size(), 36u);
    // The new id must have been stored, or a second read would make another.
    EXPECT_EQ(data.getGUID(), made);
}

TEST(AudioManager, PlaysEffectsOnlyWhileEnabledAndNotMuted) {
    openSilentSoundDevice();
    writePackagedFile("beep.wav", makeWav(0.1f));
    TXAudioManager& audio = *TXAudioManager::sharedManager();
    EXPECT_EQ(audio.playSound("beep.wav", true), 0u);

    audio.enable();
    // The beep lasts only a tenth of a second, so it has to loop to be still playing when it is
    // checked.
    const unsigned loop = audio.playSound("beep.wav", true);
    EXPECT_TRUE(Audio::isEffectPlaying(loop));
    audio.setMute(true);
    EXPECT_EQ(audio.playSound("beep.wav", true), 0u);
    // Muting blocks new effects, but a running one can still be stopped.
    audio.stopSound(loop);
    EXPECT_FALSE(Audio::isEffectPlaying(loop));
}

TEST(AudioManager, AppliesAVolumeSetWhileMutedOnUnmuting) {
    TXAudioManager& audio = *TXAudioManager::sharedManager();
    audio.enable();
    audio.setMute(true);
    audio.setBackgroundMusicVolume(0.5f);
    EXPECT_EQ(std::pair(Audio::musicVolume(), Audio::effectsVolume()), std::pair(0.f, 0.f));
    audio.setMute(false);
    // The music volume set during the mute was remembered, and the effects return to their full
    // volume.
    EXPECT_EQ(std::pair(Audio::musicVolume(), Audio::effectsVolume()), std::pair(0.5f, 1.f));
}

}  // namespace
}  // namespace torvixer
