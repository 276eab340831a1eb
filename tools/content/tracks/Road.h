#pragma once

#include <vector>

#include "content/kit/Source.h"
#include "content/tracks/Polyline.h"

namespace torvixer::content {

/// The side of the square that a track's tiles cover, in points.
inline constexpr double kMapSize = 4160;
/// The room that a barrier takes behind its wall, in points.
inline constexpr double kBarrierDepth = 30;

/// As factors of an offset from the centre line, looking along the road.
inline constexpr int kLeft = -1;
inline constexpr int kRight = 1;

/// A cross-section of the road.
struct Station {
    MapPoint centre;
    MapPoint forward;
    double halfWidth = 0;

    MapPoint beside(double toTheRight) const { return centre + forward.right() * toTheRight; }
    /// `outside` points behind the wall on one side; a negative distance lies on the road.
    MapPoint wall(int side, double outside = 0) const { return beside(side * (halfWidth + outside)); }
};

/// The arc that rounds one corner of a track's polygon.
struct Bend {
    Source source;
    MapPoint corner;
    double radius = 0;
    double width = 0;
    MapPoint in;       ///< The direction of the road before it.
    double turn = 0;   ///< Radians, positive to the right.
    double start = 0;  ///< Points from the finish line.

    double end() const { return start + radius * std::abs(turn); }
    double apex() const { return (start + end()) / 2; }
    int inside() const { return turn > 0 ? kRight : kLeft; }
    /// How far from the corner the arc begins and ends.
    double reach() const { return radius * std::tan(std::abs(turn) / 2); }
};

/// The shape of a track: a polygon whose corners are rounded by arcs, so that no bend is tighter than its
/// author asked. Distances run from the finish line, which lies between the last corner and the first.
class Road {
public:
    /// Fails when the arcs or the grid do not fit between the corners.
    explicit Road(const Source& track);

    double length() const { return lapLength; }
    const std::vector<Bend>& bends() const { return allBends; }
    /// Any distance will do: it wraps round the lap.
    Station at(double distance) const;
    /// Close stations from one distance to another, both included.
    std::vector<Station> between(double from, double to) const;
    /// The distance that a source names by corner: 3 is the apex of the third, 3.25 the end of its bend,
    /// 3.5 the middle of the straight after it and 3.75 the start of the next bend.
    double distanceOf(const Source& place) const;
    Loop centreLine() const;
    Loop wall(int side, double outside = 0) const;

private:
    void readCorners(const Source& track);
    double straightBefore(std::size_t index) const;
    void measure();
    double widthAt(double distance) const;

    std::vector<Bend> allBends;
    double lapLength = 0;
};

}  // namespace torvixer::content
