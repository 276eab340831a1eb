#pragma once

#include <cmath>
#include <numbers>
#include <vector>

namespace torvixer::content {

/// A place or a direction on a track's map: points, x to the right and y down. Angles therefore
/// grow clockwise.
struct MapPoint {
    double x = 0;
    double y = 0;

    static MapPoint towards(double radians) { return {std::cos(radians), std::sin(radians)}; }

    MapPoint operator+(MapPoint other) const { return {x + other.x, y + other.y}; }
    MapPoint operator-(MapPoint other) const { return {x - other.x, y - other.y}; }
    MapPoint operator*(double factor) const { return {x * factor, y * factor}; }

    double dot(MapPoint other) const { return x * other.x + y * other.y; }
    /// Positive when `other` points to the right of this direction.
    double cross(MapPoint other) const { return x * other.y - y * other.x; }
    double length() const { return std::sqrt(dot(*this)); }
    double angle() const { return std::atan2(y, x); }
    MapPoint unit() const { return *this * (1 / length()); }
    MapPoint right() const { return {-y, x}; }
};

inline constexpr double kHalfTurn = std::numbers::pi;
inline constexpr double kFullTurn = 2 * kHalfTurn;

/// A closed line: its last point joins its first.
using Loop = std::vector<MapPoint>;

double lengthOf(const Loop& loop);

/// `count` points at equal distances along the loop, beginning with its first point.
Loop resampled(const Loop& loop, int count);

/// The loop with few points, none of the others further than `tolerance` from it.
Loop simplified(const Loop& loop, double tolerance);

/// The loop with its corners cut, and twice the points.
Loop smoothed(const Loop& loop);

double distanceTo(const Loop& loop, MapPoint point);
bool encloses(const Loop& loop, MapPoint point);

/// One over the radius of the circle through three points; positive in a right-hand bend.
double curvatureThrough(MapPoint before, MapPoint here, MapPoint after);

}  // namespace torvixer::content
