/*
 * Builds a sine wave of linked nodes once, then tests a point against one of them in each update.
 * The touch handlers only store the point; update works out which side it is on, and draw turns
 * the answer into a colour. Startup prints the line's length, its node count and the time taken.
 */
#include "devtools/NodeTestBed.h"

#include <fmt/core.h>

#include <cmath>
#include <numbers>

#include "engine/draw/Renderer.h"
#include "engine/scene/Clock.h"

namespace torvixer {
namespace {

constexpr int kNodes = 1001;
constexpr int kReferenceNode = 7;
constexpr Point kWaveStart{20, 20};
constexpr float kNodeSpacing = 20;
constexpr float kWaveHeight = 100;
// A tenth of pi per node makes 20 nodes to a full wave, which is 400 units wide at a spacing of
// 20.
constexpr float kRadiansPerNode = 0.1f * std::numbers::pi_v<float>;

constexpr float kCircleRadius = 6;
constexpr int kCircleSegments = 10;
constexpr ColorF kYellow{1, 1, 0};
constexpr ColorF kGreen{0, 1, 0};
constexpr ColorF kRed{1, 0, 0};
constexpr ColorF kBlue{0, 0, 1};

// The time is printed in tenths of a millisecond: 0.0123 s comes out as 123.
constexpr double kTenthsOfMsPerSecond = 10'000;

}  // namespace

bool NodeTestBed::init() {
    const double start = Clock::now();
    buildWave();
    fmt::print("total dist: {:f}\n", line.first()->getTotalDistance());
    fmt::print("total nodes: {}\n", line.first()->getTotalNodes());
    setTakesTouches(true);
    startUpdates();
    fmt::print("time: {}\n", static_cast<int>((Clock::now() - start) * kTenthsOfMsPerSecond));
    return true;
}

void NodeTestBed::buildWave() {
    for (int i = 0; i < kNodes; ++i) {
        const auto k = static_cast<float>(i);
        const Point position =
            kWaveStart + Point{kNodeSpacing * k, kWaveHeight * std::sin(k * kRadiansPerNode)};
        TrackNode& node = line.append(position.x, position.y);
        // The pointer is kept while more nodes are appended, so it relies on nodes staying where
        // they are. Node 7 lies at x = 20 + 7 * 20 = 160.
        if (i == kReferenceNode) referenceNode = &node;
    }
}

void NodeTestBed::update(float) {
    isInFront = referenceNode->isPointInFront(testPoint);
}

void NodeTestBed::draw(Renderer& renderer, const Transform& toWindow) {
    const auto circle = [&](Point centre, ColorF color) {
        renderer.drawCircle(centre, kCircleRadius, kCircleSegments, toWindow, color);
    };
    for (const TrackNode* node = line.first(); node; node = node->nextNode()) {
        if (node != referenceNode) circle(node->position(), kYellow);
    }
    circle(testPoint, isInFront ? kGreen : kRed);
    // Drawn last, so the blue circle stays visible when the test point lies on it.
    circle(referenceNode->position(), kBlue);
}

}  // namespace torvixer
