/*
 * Checks the geometry of a track line and two users of ordered slots, the guide arrows and the
 * registry. Lines are built point by point through append, which links the nodes and keeps the
 * totals that any node can be asked for. The expected values are worked out by hand from short
 * lines with round lengths.
 */
#include <gmock/gmock.h>

#include <cmath>

#include "race/world/GuideArrows.h"
#include "race/world/MathUtil.h"
#include "race/world/Registry.h"
#include "race/world/TrackLine.h"

namespace torvixer {
namespace {

TrackLine lineThrough(const std::vector<Point>& points) {
    TrackLine line;
    for (const Point point : points) line.append(point.x, point.y);
    return line;
}

TEST(TrackNode, KnowsItsDirectionAndWhatHasCrossedIt) {
    TrackLine line = lineThrough({{0, 0}, {100, 0}, {100, 50}});
    TrackNode& corner = *line.first()->nextNode();

    EXPECT_FLOAT_EQ(line.first()->angle(), 0);
    EXPECT_FLOAT_EQ(corner.angle(), kQuarterTurn);
    // The last node has nothing to point at, so it keeps the direction in which the line arrived,
    // while nextAngle is not a number. Callers have to expect that.
    EXPECT_FLOAT_EQ(line.last()->angle(), kQuarterTurn);
    EXPECT_TRUE(std::isnan(line.last()->nextAngle()));
    EXPECT_FLOAT_EQ(corner.radianRateOfChange(), -kQuarterTurn);
    // The corner faces along y, so only y decides: 1 is in front however far off x is, and exactly
    // 0 is not.
    EXPECT_TRUE(corner.isPointInFront({-500, 1}));
    EXPECT_FALSE(corner.isPointInFront({500, 0}));
    EXPECT_EQ(corner.positionAhead(50), (Point{100, 50}));
    // The line ends 50 past the corner, and the remaining 25 are measured from the first node
    // again, giving (25, 0).
    EXPECT_EQ(corner.positionAhead(75), (Point{25, 0}));
}

TEST(TrackNode, MeasuresATurnThroughDueSouthTheShortWay) {
    // Measured from the y axis, the headings are 170 and -170 degrees. Their plain difference is
    // 340, but the turn is only 20.
    const Point southByEast{std::sin(radians(170)), std::cos(radians(170))};
    TrackLine line = lineThrough({-southByEast, {0, 0}, {-southByEast.x, southByEast.y}});

    EXPECT_NEAR(degrees(line.first()->nextNode()->radianRateOfChange()), 20, 1e-3);
}

TEST(TrackNode, TotalsFollowALineThatGrows) {
    TrackLine line = lineThrough({{0, 0}});
    EXPECT_EQ(line.first()->getTotalNodes(), 1);
    EXPECT_EQ(line.first()->getTotalDistance(), 0);

    line.append(30.f, 40.f);
    line.append(30.f, 50.f);

    EXPECT_EQ(line.first()->getTotalNodes(), 3);
    // The steps are 50 (a 30-40-50 triangle) and 10. The total belongs to the whole line, so the
    // last node gives it as well as the first.
    EXPECT_EQ(line.last()->getTotalDistance(), 60);
}

TEST(GuideArrows, LieStillAndMoveUpOneSpacingAtATime) {
    TrackLine line;
    for (int node = 0; node < 30; ++node) line.append(0.f, 50.f * static_cast<float>(node));
    const auto arrows = make<GuideArrows>();
    TrackNode* kartNode = line.first();
    const auto passNode = [&] {
        kartNode = kartNode->nextNode();
        // Following the same node again must not move the arrows, hence the three calls.
        for (int step = 0; step < 3; ++step) arrows->follow(*kartNode);
    };

    passNode();
    EXPECT_FALSE(arrows->isVisible());
    passNode();

    ASSERT_EQ(arrows->children().size(), 8);
    EXPECT_TRUE(arrows->isVisible());
    // Arrows lie on multiples of 60, starting beyond the kart's node: from node y = 100 they run
    // from 120 to 120 + 7 * 60 = 540, and from 150 they start at 180.
    EXPECT_FLOAT_EQ(arrows->children().front()->position().y, 120);
    EXPECT_FLOAT_EQ(arrows->children().back()->position().y, 540);
    EXPECT_FLOAT_EQ(arrows->children().back()->getRotation(), -90);
    passNode();
    EXPECT_FLOAT_EQ(arrows->children().front()->position().y, 180);
}

TEST(Registry, FillsAGapOnlyWhenFullAndClosesGapsOneSlotAtATime) {
    int a = 0, b = 0, c = 0, d = 0;
    Registry<int, 4> registry;
    for (int* object : {&a, &b}) registry.add(object);
    registry.remove(&a);
    // After the removal slot 0 is empty, but c and d still go to the end. Only then, with no room
    // left there, does a take the gap.
    for (int* object : {&c, &d, &a}) EXPECT_TRUE(registry.add(object));
    EXPECT_FALSE(registry.add(&a));
    EXPECT_THAT(registry.entries(), testing::ElementsAre(&a, &b, &c, &d));

    registry.remove(&a);
    registry.remove(&b);
    registry.compact();

    // Two gaps were left in front of c and d, and one compact call closes just one of them.
    EXPECT_THAT(registry.entries(), testing::ElementsAre(nullptr, &c, &d));
}

}  // namespace
}  // namespace torvixer
