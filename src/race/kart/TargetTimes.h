#pragma once

#include <array>
#include <string_view>

namespace torvixer {

/// A checkpoint lies at every 4 % of a lap's nodes, for three laps.
constexpr int kCheckpoints = 75;
constexpr int kPercentOfLapPerCheckpoint = 4;

/// The race time, in steps, at each checkpoint.
using CheckpointTimes = std::array<int, kCheckpoints>;

/// The schedule that a computer driver tries to keep, between a slow reference race (level 0) and a fast one
/// (level 1) in kart class 1, 2 or 3, stretched to the length of the track's driving line.
CheckpointTimes targetTimesFor(int kartType, float level, std::string_view trackId, float lineLength);

}  // namespace torvixer
