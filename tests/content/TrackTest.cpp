/*
 * Builds tracks from short TOML texts and checks both the refusals and the finished result. Each
 * test goes through trackOf, which writes a scratch file and loads it back, so the places named in
 * error messages can be checked against a known layout. The accepted tracks are then probed for
 * the shape of their driving lines and for where positions along the lap fall on the road.
 */
#include "content/tracks/Track.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "content/kit/Files.h"
#include "support/TestFiles.h"

namespace torvixer::content {
namespace {

using testing::AllOf;
using testing::Ge;
using testing::HasSubstr;
using testing::Le;
using testing::ThrowsMessage;

constexpr const char* kSquare = "[3200, 800, 400], [3200, 3000, 400], [1000, 3000, 400], [1000, 800, 400]";

/// The corners stand on line 2, and `rest` on line 3.
Track trackOf(int width, std::string_view corners, std::string_view rest = "") {
    const std::string path = scratchPath("track.toml");
    writeFile(path, fmt::format("width = {}\ncorners = [{}]\n{}\n", width, corners, rest));
    return Track(Source::load(path));
}

/// The square of the curvature, summed along the line.
double bendingOf(const Loop& line) {
    // The sum times the mean node spacing approximates the integral of squared curvature over the
    // length, so loops with different numbers of nodes can be compared.
    double sum = 0;
    for (std::size_t index = 2; index < line.size(); ++index) {
        sum += std::pow(curvatureThrough(line[index - 2], line[index - 1], line[index]), 2);
    }
    return sum * lengthOf(line) / line.size();
}

TEST(TrackRules, NameTheBrokenRuleAndItsPlace) {
    // Two of the numbers follow from the corners. The straight before the first corner is 2400 -
    // 1000 = 1400 less two radii of 400, which leaves 600. The short lap has a perimeter of 6400;
    // its four bends replace 8 * 400 with a full circle of 2513, which gives 5713.
    const struct {
        int width;
        const char* corners;
        const char* rest;
        const char* message;
    } cases[] = {
        {300, kSquare, "", "track.toml:2: corners[0]: the road must be 320 to 400 wide, not 300"},
        {400, "[3200, 800, 400], [3200, 3000, 220], [1000, 3000, 400], [1000, 800, 400]", "",
         "corners[1]: on a road 400 wide a bend needs a radius of 240, not 220"},
        {360, "[3200, 800, 400], [3200, 1100, 400], [1000, 3000, 400], [1000, 800, 400]", "",
         "corners[1]: the corner is 300 from the one before it"},
        {360, "[2400, 800, 400], [2400, 3400, 400], [1000, 3400, 400], [1000, 800, 400]", "",
         "corners[0]: the grid needs a straight of 620 before the first corner, not 600"},
        {360, "[3000, 800, 400], [3000, 2000, 400], [1000, 2000, 400], [1000, 800, 400]", "",
         "a lap must be 7000 to 10000 long, not 5713"},
        {360, "[3300, 800, 400], [3300, 3000, 400], [1000, 3000, 400], [1000, 800, 400]", "",
         "corners[0]: the camera would see past the tiles"},
        {360, "[3200, 800, 300], [1000, 3300, 300], [3200, 3300, 300], [1000, 800, 300]", "",
         "the road runs into itself"},
        {360, kSquare, "surfaces = [{kind = 'wood', from = 1.3, to = 1.6}]\nramps = [{at = 1.5}]",
         "track.toml:4: ramps[0]: the stretch overlaps another"},
        {360, kSquare, "ramps = [{at = 4.45}]", "track.toml:3: ramps[0]: the stretch reaches the grid"},
        {360, kSquare, "pads = [{at = 5.5}]", "pads[0].at: the corners are numbered from 1 to 4"},
        {360, kSquare, "loose = [{at = 2, drawing = 'cone', count = 60}]",
         "loose[0]: the lines must keep 60 from every obstacle"},
    };
    for (const auto& row : cases) {
        EXPECT_THAT([&] { trackOf(row.width, row.corners, row.rest); },
                    ThrowsMessage<std::runtime_error>(HasSubstr(row.message)));
    }
}

TEST(TrackLines, StraightenTheBendsAndKeepClearOfTheWalls) {
    // The first two corners are 400 apart with radii of 200, so one bend runs straight into the
    // next.
    const Track track =
        trackOf(320,
                "[3200, 800, 200], [3200, 1200, 200], [2200, 1200, 200], [2200, 3000, 200, 320], "
                "[1000, 3000, 300, 400], [1000, 800, 200]");
    for (const Loop& line : {track.playerLine, track.computerLine}) {
        // Starting from the last node puts the gap across the finish line under the same spacing
        // rule.
        MapPoint before = line.back();
        for (const MapPoint node : line) {
            EXPECT_LE(track.clearance(node), -60);
            EXPECT_THAT((node - before).length(), AllOf(Ge(40), Le(60)));
            before = node;
        }
        EXPECT_NEAR(line.back().x, track.road.at(0).centre.x, 0.01) << "the last node is the finish line";
        EXPECT_NEAR((line[1] - line[0]).angle(), 0, 0.01) << "the grid faces the way of the first node";
        EXPECT_LT(bendingOf(line), 0.7 * bendingOf(track.road.centreLine()));
    }
}

TEST(TrackSurfaces, EndInAStripOfFullGrip) {
    const Track track = trackOf(360, kSquare, "surfaces = [{kind = 'stone', from = 1.25, to = 1.75}]");

    ASSERT_EQ(track.surfaces.size(), 2);
    // The fraction is not a plain share of the distance, which would give 1350 and 2450. Here 1.25
    // is the end of the first bend, 800 + 400, and 1.75 the start of the second, 3000 - 400.
    EXPECT_NEAR(track.road.at(track.surfaces[0].from).centre.y, 1200, 0.01);
    EXPECT_NEAR(track.road.at(track.surfaces[0].to).centre.y, 2600, 0.01);
    EXPECT_EQ(track.surfaces[1].kind, "carpet");
    EXPECT_EQ(track.surfaces[1].from, track.surfaces[0].to);
}

}  // namespace
}  // namespace torvixer::content
