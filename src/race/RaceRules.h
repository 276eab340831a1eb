#pragma once

#include "core/state/LevelUtil.h"

namespace torvixer {

/// What sets one kind of race apart from the others.
struct RaceRules {
    int laps;
    /// Slot 0 is the pole.
    int playerSlot;
    int computerKarts = 0;
    bool recordsGhost = false;
    /// The lap clock starts at the line, not on the grid.
    bool flyingStart = false;
    bool storesStats = false;

    static constexpr RaceRules of(GameMode mode) {
        switch (mode) {
            case GAME_MODE_GLOBARRA:
                return {.laps = 3, .playerSlot = 5, .computerKarts = 5, .storesStats = true};
            case GAME_MODE_PRACTICE:
                return {.laps = 3, .playerSlot = 0, .recordsGhost = true, .storesStats = true};
            case GAME_MODE_CHALLENGE:
                return {.laps = 1, .playerSlot = 5, .recordsGhost = true, .flyingStart = true};
            case GAME_MODE_RACE_FOR_PRIZES:
                return {.laps = 1, .playerSlot = 0, .flyingStart = true, .storesStats = true};
            case GAME_MODE_VERSUS: return {.laps = 5, .playerSlot = 1, .computerKarts = 1};
            default: return {.laps = 3, .playerSlot = 1};
        }
    }
};

}  // namespace torvixer
