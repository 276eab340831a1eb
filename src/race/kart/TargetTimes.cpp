/*
 * Works out a driver's schedule by blending two reference races. The reference curves are filled
 * in from a few measured times when the program is compiled. For each request, targetTimesFor()
 * picks the pair for the kart class, corrects it for the track, blends the two by level and scales
 * the result by the length of the line.
 */
#include "race/kart/TargetTimes.h"

#include <algorithm>

namespace torvixer {
namespace {

constexpr float kReferenceLength = 8111.308f;  // level points
constexpr float kLatestTarget = 1e9f;          // steps; keeps an absurdly long line within an int

// Has to rise from 0 to kCheckpoints - 1, or part of a curve would stay zero. With 25 checkpoints
// a lap, 24, 49 and 74 are the last of each lap.
constexpr std::array kMeasuredCheckpoints = {0, 1, 4, 9, 24, 49, 74};

/// Runs linearly between the times at the measured checkpoints.
constexpr CheckpointTimes curveThrough(std::array<int, kMeasuredCheckpoints.size()> times) {
    CheckpointTimes curve{};
    for (std::size_t span = 0; span + 1 < times.size(); ++span) {
        const int from = kMeasuredCheckpoints[span];
        const int to = kMeasuredCheckpoints[span + 1];
        // Both ends are included, so a shared checkpoint is written twice with the same time.
        // Multiplying before dividing keeps the integer precision: from 378 at checkpoint 1 to 508
        // at 4, checkpoint 2 gets 378 + 130 * 1 / 3 = 421.
        for (int checkpoint = from; checkpoint <= to; ++checkpoint) {
            curve[checkpoint] =
                times[span] + (times[span + 1] - times[span]) * (checkpoint - from) / (to - from);
        }
    }
    return curve;
}

struct ReferenceRaces {
    CheckpointTimes fast;
    CheckpointTimes slow;
    float slowFactor;
};

/// By kart class.
constexpr ReferenceRaces kReferenceRaces[] = {
    {curveThrough({334, 378, 508, 707, 1382, 2505, 3708}),
     curveThrough({333, 380, 518, 789, 1625, 3040, 4317}), 1},
    {curveThrough({73, 110, 222, 398, 1025, 1972, 2911}), curveThrough({76, 118, 312, 587, 1549, 2941, 4207}),
     0.7407407f},
    {curveThrough({75, 108, 206, 372, 885, 1778, 2631}), curveThrough({76, 110, 284, 505, 1263, 2422, 3677}),
     1},
};

/// Corrects the reference races on a track that is faster or slower than its length suggests.
struct TrackPace {
    std::string_view trackId;
    std::array<float, 3> fastFactor = {1, 1, 1};  // by kart class
    // Below 1 it lengthens the slow times, whereas a fast factor has to be above 1 to lengthen the
    // fast ones.
    float slowDivisor = 1;
};

constexpr TrackPace kTrackPaces[] = {
    {"ua1", {1.1111112f, 1.1111112f, 1.1111112f}},
    {"ua2", {1.1111112f, 1.1111112f, 1.1111112f}, 0.9f},
    {"ca1", {0.90909094f, 0.90909094f, 0.90909094f}},
    {"ca2", {0.90909094f, 1, 1}},
    {"ca3", {0.90909094f, 1, 1}},
    {"cn1", {0.90909094f, 1, 1}},
    {"cn2", {0.90909094f, 1, 1}},
    {"cn3", {0.90909094f, 0.90909094f, 1}},
    {"de1", {0.8695652f, 1, 0.8695652f}},
    {"de2", {1.05f, 0.90909094f, 1}},
    {"fr1", {0.90909094f, 1, 1}},
    {"fr2", {0.90909094f, 1, 1}},
    {"fr3", {0.90909094f, 1, 0.95238096f}},
};

TrackPace paceOf(std::string_view trackId) {
    const auto* pace = std::ranges::find(kTrackPaces, trackId, &TrackPace::trackId);
    // A track without an entry keeps the neutral factors of 1.
    return pace == std::end(kTrackPaces) ? TrackPace{} : *pace;
}

}  // namespace

CheckpointTimes targetTimesFor(int kartType, float level, std::string_view trackId, float lineLength) {
    // Classes count from 1, so anything outside 1 to 3 would read past the table.
    const ReferenceRaces& reference = kReferenceRaces[kartType - 1];
    const TrackPace pace = paceOf(trackId);
    const float slowFactor = reference.slowFactor / pace.slowDivisor;
    const float stretch = lineLength / kReferenceLength;

    CheckpointTimes targets{};
    for (int checkpoint = 0; checkpoint < kCheckpoints; ++checkpoint) {
        const float slow = static_cast<float>(reference.slow[checkpoint]) * slowFactor;
        const float fast = static_cast<float>(reference.fast[checkpoint]) * pace.fastFactor[kartType - 1];
        // For class 1 at level 0.5, the last checkpoint lies between 4317 and 3708, at 4012.5,
        // which is cut to 4012 on a neutral track of the reference length. The level is not
        // clamped here.
        targets[checkpoint] =
            static_cast<int>(std::min(stretch * (slow + level * (fast - slow)), kLatestTarget));
    }
    return targets;
}

}  // namespace torvixer
