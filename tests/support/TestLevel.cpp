/*
 * Computes an oval track from a few lengths and writes it as a property list inside a zip.
 * `openGround` lays the driving line and the grid, `circuit` adds walls on both sides of it, and
 * `install` turns the collected strings into the file. Both the line and the walls come from
 * `onOval`, so they stay aligned when the shape constants change.
 */
#include "support/TestLevel.h"

#include <fmt/format.h>

#include <cmath>

#include "core/state/LevelUtil.h"
#include "core/state/TrackInfo.h"
#include "race/world/MathUtil.h"
#include "support/TestFiles.h"

namespace torvixer {
namespace {

constexpr float kHalfStraight = 400;
constexpr float kBendRadius = 560;
constexpr float kHalfRoad = 220;
// Half of the centre line: 800 + 560π, about 2,559 points. With 50 nodes to each half, neighbours
// lie about 51 points apart along the line.
constexpr float kHalfLap = 2 * kHalfStraight + kBendRadius * static_cast<float>(kPi);
constexpr int kNodes = 100;

/// The point beside that node of the centre line, `outward` away from the infield. Node 0 is the finish line.
Point onOval(int node, float outward = 0) {
    constexpr int kNodesPerHalf = kNodes / 2;
    // The second half is the first one mirrored through the oval's centre. Node 50 has `along` 0
    // and gives (0, -560), which flips to (0, 560), the middle of the upper straight.
    const bool secondHalf = node % kNodes >= kNodesPerHalf;
    const float along =
        static_cast<float>(node % kNodesPerHalf) * kHalfLap / static_cast<float>(kNodesPerHalf);
    const float radius = kBendRadius + outward;
    Point point{along, -radius};
    if (along > kHalfLap - kHalfStraight) {
        point = {kHalfLap - along, radius};
    } else if (along > kHalfStraight) {
        // The bend turns about (400, 0) and starts a quarter turn back, at its lowest point. Node
        // 10 is about 512 along, so it has gone 112 / 560 = 0.2 radians round.
        const float angle = (along - kHalfStraight) / kBendRadius - kQuarterTurn;
        point = Point{kHalfStraight, 0} + MathUtil::unitVector(angle) * radius;
    }
    return TestLevel::kFinishLine + Point{0, kBendRadius} + (secondHalf ? -point : point);
}

// A wall is a box of no height, centred between the two points and turned to their direction. From
// (0, 0) to (100, 0) it has centre (50, 0), width 100 and rotation 0.
std::string edgeBetween(Point from, Point to) {
    const Point centre = (from + to) / 2;
    return TestLevel::solid("edge", {centre.x, centre.y, MathUtil::distanceBetweenPoints(from, to), 0},
                            degrees(std::atan2(to.y - from.y, to.x - from.x)));
}

// Values go in unescaped, so they must not contain XML's own characters.
std::string text(std::string_view key, std::string_view value) {
    return fmt::format("<key>{}</key><string>{}</string>", key, value);
}

std::string array(std::string_view key, const std::vector<std::string>& items) {
    return fmt::format("<key>{}</key><array>{}</array>", key, fmt::join(items, ""));
}

std::string notation(Point point) {
    // Doubled braces are literal ones in fmt, so (3, 4) becomes {3,4}.
    return fmt::format("{{{},{}}}", point.x, point.y);
}

std::string notation(Rect rect) {
    return "{" + notation(rect.origin()) + "," + notation(Point{rect.width, rect.height}) + "}";
}

}  // namespace

TestLevel TestLevel::openGround() {
    TestLevel level;
    // Counting from 1 to 100 puts the finish line last, as node 100 wraps to node 0. The file
    // holds y with its sign turned, so that node is written as {2000,2600}, and each node ends
    // with a bar.
    for (int node = 1; node <= kNodes; ++node)
        level.nodes += notation(Point{onOval(node).x, -onOval(node).y}) + "|";
    level.nodes2 = level.nodes;
    for (int slot = 0; slot < 6; ++slot) {
        // Slots stand behind the line, 55 points apart and on alternating sides: the first at
        // (1940, -2550), the second at (1885, -2650).
        level.grid.push_back(kFinishLine +
                             Point{-60 - 55 * static_cast<float>(slot), slot % 2 == 0 ? 50.f : -50.f});
    }
    return level;
}

TestLevel TestLevel::circuit() {
    TestLevel level = openGround();
    for (int node = 0; node < kNodes; ++node) {
        for (const float side : {-kHalfRoad, kHalfRoad}) {
            // The last wall runs from node 99 to node 100, which is node 0 again, so both rings
            // close.
            level.solids.push_back(edgeBetween(onOval(node, side), onOval(node + 1, side)));
        }
    }
    return level;
}

std::string TestLevel::solid(const std::string& type, Rect shape, float rotation) {
    return "<dict>" + text("type", type) + text("frame", notation(shape)) +
           text("rotation", fmt::to_string(rotation)) + "</dict>";
}

std::string TestLevel::object(const std::string& type, const std::vector<std::string>& solids,
                              const std::string& artworkName, Point artworkPosition) {
    const std::string artwork =
        text("name", artworkName) + text("frame", notation(Rect{artworkPosition.x, artworkPosition.y}));
    return "<dict>" + text("type", type) + "<key>artwork</key><dict>" + artwork + "</dict>" +
           array("solids", solids) + "</dict>";
}

void TestLevel::install(const std::string& trackId) const {
    std::vector<std::string> slots;
    for (const Point slot : grid) slots.push_back("<dict>" + text("center", notation(slot)) + "</dict>");
    const std::string file = "<plist><dict>" + text("artwork_name", trackId) + text("nodes", nodes) +
                             text("nodes2", nodes2) + text("nodes_map", nodes) +
                             array("start_positions", slots) + array("solids", solids) +
                             array("world_objects", objects) + "</dict></plist>";

    LevelUtil::CURRENT_TRACK = trackId;
    LevelUtil::CURRENT_LOCATION = TrackInfo::locationOf(trackId);
    // The zip is named after the location, which therefore has to be set first.
    writeWritableFile(LevelUtil::CURRENT_LOCATION + ".zip", makeZip({{trackId + ".plist", file}}));
}

}  // namespace torvixer
