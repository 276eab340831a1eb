/*
 * Drives whole races and counts the memory allocations made in each frame. The fixture prepares
 * track, sound and controls in advance, and driveUntil returns the frames that allocated, keyed by
 * step number. One test expects none at all, and the other allows a limited number while a ghost
 * is recorded.
 */
#include <gtest/gtest.h>

#include <map>
#include <stdexcept>

#include "Allocations.h"
#include "core/state/TXAudioManager.h"
#include "menus/RaceLoader.h"
#include "support/TestFiles.h"
#include "support/TestRace.h"

namespace torvixer {
namespace {

constexpr int kMaxFrames = 20000;

/// The number of allocations in each step that made any.
using AllocationsByStep = std::map<unsigned, std::size_t>;

/// On a built track with its props and surfaces, with sound and guide arrows, and without drawing.
class RaceStep : public testing::Test {
protected:
    RaceStep() {
        installBuiltTrack("at3");
        // The device is opened and the sounds are loaded here, before any counting, so that their
        // allocations are not charged to a race.
        openSilentSoundDevice();
        TXAudioManager::sharedManager()->enable();
        RaceLoader::preloadSounds();
        LevelUtil::CONTROL_MODE = CONTROL_MODE_AUTO_STEER;
        LevelUtil::DRIVING_LINE = true;
    }

    static AllocationsByStep driveUntil(const TestRace& race, const std::function<bool()>& condition) {
        LevelUtil::BUTTON_ACCELERATE_DOWN = true;
        AllocationsByStep allocations;
        // The condition and the map's own insertion lie outside the two readings, so neither adds
        // to the count. The frame limit turns a race that never gets there into a failed test
        // instead of an endless loop.
        for (int frame = 0; !condition(); ++frame) {
            if (frame == kMaxFrames) throw std::runtime_error("the race does not get that far");
            const std::size_t before = allocationCount();
            runFrames();
            const std::size_t made = allocationCount() - before;
            if (made > 0) allocations[race->stepCount()] = made;
        }
        return allocations;
    }
};

TEST_F(RaceStep, AllocatesNothingFromTheGridToTheEndOfTheFinish) {
    constexpr int kFinishSteps = 240;
    for (const GameMode mode : {GAME_MODE_GLOBARRA, GAME_MODE_RACE_FOR_PRIZES, GAME_MODE_VERSUS}) {
        SCOPED_TRACE(mode);
        const TestRace race(mode);
        int stepsSinceFinish = 0;

        const auto allocations = driveUntil(race, [&] {
            // The level changes in mid-race, so the steps that follow the switch are measured too.
            if (race.player().laps() == 2) LevelUtil::OPTIMISATION_LEVEL = 8;
            // The counter moves only once the player has stopped, which keeps 240 more frames of
            // the finish under measurement.
            return race.player().stopped() && ++stepsSinceFinish >= kFinishSteps;
        });

        EXPECT_EQ(allocations, AllocationsByStep());
    }
}

TEST_F(RaceStep, AllocatesOnlyBlocksOfSamplesWhileAGhostRunsAndTheNextIsRecorded) {
    const TestRace race(GAME_MODE_PRACTICE);
    // The first drive only produces a ghost, so its counts are dropped.
    driveUntil(race, [&] { return race->ghost() != nullptr; });

    const auto allocations = driveUntil(race, [&] { return race.player().laps() == 3; });

    EXPECT_GT(allocations.size(), 0);
    // For a lap time of 4000, fewer than 2000 steps may allocate, so recording cannot allocate on
    // every step.
    EXPECT_LT(allocations.size(), race.player().lapTime(2) / 2);
}

}  // namespace
}  // namespace torvixer
