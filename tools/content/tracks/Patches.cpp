/*
 * Places patches by trial: a random spot beside the road, in the patch's own share of the lap, is
 * tested against the road, the grid and the patches already placed. Every trial draws from the one
 * Random, so changing the number or order of draws alters what is placed afterwards. Unnamed
 * patches skip the tests and stay where they first fall.
 */
#include "content/tracks/Patches.h"

#include <algorithm>
#include <array>

#include "content/kit/Random.h"
#include "content/tracks/Track.h"

namespace torvixer::content {
namespace {

constexpr int kAttempts = 30;
constexpr int kOutlinePoints = 120;
/// How much of the radius the waves of two, three, four and five to a turn take.
constexpr std::array kWaveDepths{0.16, 0.11, 0.05, 0.04};
constexpr double kFieldSquareness = 10;
constexpr double kFieldAspect = 0.7;
constexpr double kGrandstandRoom = 450;

Loop blobOutline(double radius, Random& random) {
    std::array<double, kWaveDepths.size()> phases{};
    for (double& phase : phases) phase = random.unit() * kFullTurn;
    Loop outline;
    for (int index = 0; index < kOutlinePoints; ++index) {
        const double angle = kFullTurn * index / kOutlinePoints;
        double share = 1;
        for (std::size_t wave = 0; wave < phases.size(); ++wave) {
            // The depths add up to 0.36, so the outline stays between 0.64 and 1.36 of the radius;
            // whole numbers of waves make it close.
            share += kWaveDepths[wave] * std::sin((wave + 2) * angle + phases[wave]);
        }
        outline.push_back(MapPoint::towards(angle) * (radius * share));
    }
    return outline;
}

/// A superellipse, which is a rectangle with soft corners.
Loop fieldOutline(double radius) {
    Loop outline;
    for (int index = 0; index < kOutlinePoints; ++index) {
        const MapPoint ray = MapPoint::towards(kFullTurn * index / kOutlinePoints);
        // The exponent must be an even whole number, because the ray's parts may be negative.
        // Along an axis the norm is 1; at 45 degrees it is about 0.76, which pushes the corner out
        // to 1.32 radii before the flattening.
        const double norm = std::pow(std::pow(ray.x, kFieldSquareness) + std::pow(ray.y, kFieldSquareness),
                                     1 / kFieldSquareness);
        outline.push_back(MapPoint{ray.x, ray.y * kFieldAspect} * (radius / norm));
    }
    return outline;
}

Patch patchBeside(const Station& station, const PatchRule& rule, Random& random) {
    const int side = random.chance(0.5f) ? kLeft : kRight;
    // The patch keeps a pointer into location.patches, so the location must outlive it and that
    // vector must stay unchanged.
    Patch patch{&rule, station.wall(side, kBarrierDepth + random.between(rule.gap.low, rule.gap.high))};
    patch.radius = random.between(rule.radius.low, rule.radius.high);
    const bool isField = rule.shape == PatchRule::Shape::Field;
    patch.angle = isField ? station.forward.angle() : 0;
    patch.outline = isField ? fieldOutline(patch.radius) : blobOutline(patch.radius, random);
    for (MapPoint& point : patch.outline) {
        point = patch.centre + station.forward * point.x + station.forward.right() * point.y;
    }
    return patch;
}

bool fits(const Patch& patch, const Track& track, const std::vector<Patch>& others) {
    if (patch.rule->name.empty()) return true;
    const auto crowds = [&](const Patch& other) {
        return !other.rule->name.empty() &&
               (other.centre - patch.centre).length() < 1.25 * (other.radius + patch.radius);
    };
    // patchBeside measures the gap from one stretch only; another part of the lap may pass closer
    // to the centre.
    return track.clearance(patch.centre) > patch.rule->gap.low &&
           (track.grid.front().centre - patch.centre).length() > kGrandstandRoom + patch.radius &&
           std::ranges::none_of(others, crowds);
}

}  // namespace

std::vector<Patch> placePatches(const Track& track, const Location& location, Random& random) {
    std::vector<Patch> patches;
    for (const PatchRule& rule : location.patches) {
        for (int index = 0; index < rule.count; ++index) {
            for (int attempt = 0; attempt < kAttempts; ++attempt) {
                // Each patch has an equal share of the lap: on 8000 points with a count of 4,
                // index 1 and a draw of 0.5 give 3000. After 30 misfits the patch is left out.
                const double distance = track.road.length() * (index + random.unit()) / rule.count;
                Patch patch = patchBeside(track.road.at(distance), rule, random);
                if (!fits(patch, track, patches)) continue;
                patches.push_back(std::move(patch));
                break;
            }
        }
    }
    return patches;
}

}  // namespace torvixer::content
