/*
 * Rejects a road that is too narrow, too wide, too tight, too short or too long, that comes too
 * near the map's edge or that runs into itself. Each bend is checked on its own first, then the
 * lap's length, and then a walk along the road compares each probe's walls with the map and its
 * centre with the stretches further on. A failure in the walk is reported at the corner whose apex
 * is nearest by distance.
 */
#include "content/tracks/RoadRules.h"

#include <fmt/core.h>

#include <algorithm>

#include "content/tracks/Road.h"

namespace torvixer::content {
namespace {

constexpr double kNarrowest = 320;
constexpr double kWidest = 400;
constexpr double kTightestRadius = 200;
/// Less would make the inner wall a corner, and leave no room for its barrier.
constexpr double kTightestWallRadius = 40;
constexpr double kShortestLap = 7000;
constexpr double kLongestLap = 10000;

/// How far beyond a wall the camera sees in a large window, 16:9 across and 4:3 down, while it leads a
/// kart that runs at that wall.
constexpr MapPoint kCameraReach{750, 530};

/// Two places closer than this along the road belong to the same stretch of it.
constexpr double kSameStretch = kHalfTurn * (kWidest / 2 + kTightestWallRadius);
constexpr double kProbeSpacing = 20;

const Source& cornerNear(const Road& road, double distance) {
    const auto offBy = [&](const Bend& bend) { return std::abs(bend.apex() - distance); };
    return std::ranges::min_element(road.bends(), {}, offBy)->source;
}

void checkBend(const Bend& bend) {
    if (bend.width < kNarrowest || bend.width > kWidest) {
        bend.source.fail(
            fmt::format("the road must be {} to {} wide, not {}", kNarrowest, kWidest, bend.width));
    }
    // The inner wall's radius is the bend's less half the width. A road 400 wide therefore needs
    // 240, while at 320 both limits give 200.
    const double least = std::max(kTightestRadius, bend.width / 2 + kTightestWallRadius);
    if (bend.radius < least) {
        bend.source.fail(fmt::format("on a road {} wide a bend needs a radius of {}, not {}", bend.width,
                                     least, bend.radius));
    }
}

void checkCameraMargin(const Road& road, double distance) {
    for (const int side : {kLeft, kRight}) {
        const MapPoint wall = road.at(distance).wall(side);
        // The smaller of the distances to two opposite edges covers both at once; x must stay
        // within 750 to 3410 and y within 530 to 3630.
        if (std::min(wall.x, kMapSize - wall.x) >= kCameraReach.x &&
            std::min(wall.y, kMapSize - wall.y) >= kCameraReach.y) {
            continue;
        }
        cornerNear(road, distance)
            .fail(fmt::format("the camera would see past the tiles: walls must keep within x {} to {} and "
                              "y {} to {}, but one passes ({:.0f}, {:.0f})",
                              kCameraReach.x, kMapSize - kCameraReach.x, kCameraReach.y,
                              kMapSize - kCameraReach.y, wall.x, wall.y));
    }
}

void checkSeparation(const Road& road, double distance) {
    const Station here = road.at(distance);
    // Only places further on are compared, since a pair needs one check. The second limit leaves
    // out places that are close again across the finish line: from 100 on a lap of 8000, the
    // search runs from about 854 to 7346.
    const double last = std::min(road.length(), distance + road.length() - kSameStretch);
    for (double other = distance + kSameStretch; other < last; other += kProbeSpacing) {
        const Station there = road.at(other);
        // Both roads need their half and their own barrier: two that are 320 wide must keep 380
        // between their centres.
        const double needed = here.halfWidth + there.halfWidth + 2 * kBarrierDepth;
        if ((there.centre - here.centre).length() >= needed) continue;
        cornerNear(road, distance)
            .fail(fmt::format("the road runs into itself: its centre at ({:.0f}, {:.0f}) must keep {:.0f} "
                              "from that at ({:.0f}, {:.0f})",
                              here.centre.x, here.centre.y, needed, there.centre.x, there.centre.y));
    }
}

}  // namespace

void checkRules(const Road& road, const Source& track) {
    // The widths must be within bounds before the walk, because the length that counts as one
    // stretch is derived from the widest road.
    for (const Bend& bend : road.bends()) checkBend(bend);
    if (road.length() < kShortestLap || road.length() > kLongestLap) {
        track["corners"].fail(
            fmt::format("a lap must be {} to {} long, not {:.0f}", kShortestLap, kLongestLap, road.length()));
    }
    for (double distance = 0; distance < road.length(); distance += kProbeSpacing) {
        checkCameraMargin(road, distance);
        checkSeparation(road, distance);
    }
}

}  // namespace torvixer::content
