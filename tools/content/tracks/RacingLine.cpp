#include "content/tracks/RacingLine.h"

#include <algorithm>

#include "content/tracks/Road.h"

namespace torvixer::content {
namespace {

constexpr double kNodeSpacing = 50;
constexpr int kRelaxationPasses = 3000;

/// The gates that are held in line at the finish: from the one before it to the third one after it.
constexpr int kFirstHeldGate = -1;
constexpr int kLastHeldGate = 3;

/// A kart that has swung wide in a bend takes about this many gates to come back.
constexpr int kSwingGates = 8;

/// A stretch across the road through which the line must pass.
struct Gate {
    Station station;
    double least = 0;
    double most = 0;
    double offset = 0;

    MapPoint point() const { return station.beside(offset); }
};

class Gates {
public:
    Gates(const Road& road, double clearance) {
        const int count = static_cast<int>(road.length() / kNodeSpacing);
        for (int index = 0; index < count; ++index) {
            const Station station = road.at(road.length() * index / count);
            const double room = station.halfWidth - clearance;
            gates.push_back({station, -room, room});
        }
    }

    void relax() {
        for (int pass = 0; pass < kRelaxationPasses; ++pass) {
            for (int index = 0; index < std::ssize(gates); ++index) relax(index);
        }
    }

    void narrowOutsides(double amount) {
        for (int index = 0; index < std::ssize(gates); ++index) {
            const double curvature = curvatureThrough(at(index - kSwingGates).point(), at(index - 1).point(),
                                                      at(index + 1).point());
            if (curvature > 0) {
                at(index).least += amount;
            } else {
                at(index).most -= amount;
            }
        }
    }

    /// Holds the line halfway between its own choice and the middle, where the grid can reach it.
    void holdAtFinish() {
        const double offset = gates.front().offset / 2;
        for (int index = kFirstHeldGate; index <= kLastHeldGate; ++index) {
            at(index).least = at(index).most = offset;
        }
    }

    Loop line() const {
        Loop points;
        for (const Gate& gate : gates) points.push_back(gate.point());
        return points;
    }

private:
    Gate& at(int index) { return gates[(index + std::ssize(gates)) % std::ssize(gates)]; }

    /// Slides one point until the line bends there as it does at its neighbours, taken together.
    void relax(int index) {
        Gate& gate = at(index);
        const MapPoint before = at(index - 1).point();
        const MapPoint here = gate.point();
        const MapPoint after = at(index + 1).point();
        const double in = (here - before).length();
        const double out = (after - here).length();
        const double wanted = (out * curvatureThrough(at(index - 2).point(), before, here) +
                               in * curvatureThrough(here, after, at(index + 2).point())) /
                              (in + out);
        const double shift = (curvatureThrough(before, here, after) - wanted) * in * out / 2;
        gate.offset = std::clamp(gate.offset + shift, gate.least, gate.most);
    }

    std::vector<Gate> gates;
};

/// Without corners, and still beginning on the finish line, across which it runs straight.
Loop roundedFrom(const Loop& corners) {
    Loop line = smoothed(corners);
    line.insert(line.begin(), corners.front());
    return line;
}

}  // namespace

Loop racingLine(const Road& road, double clearance, double swing) {
    Gates gates(road, clearance);
    gates.relax();
    gates.narrowOutsides(swing);
    gates.holdAtFinish();
    gates.relax();

    const Loop line = roundedFrom(gates.line());
    Loop nodes = resampled(line, static_cast<int>(std::lround(lengthOf(line) / kNodeSpacing)));
    std::rotate(nodes.begin(), nodes.begin() + 1, nodes.end());
    return nodes;
}

}  // namespace torvixer::content
