/*
 * Measures and reshapes closed loops. The functions keep no state and pair each point with its
 * successor, the last one leading back to the first, so a loop should not repeat its first point
 * at the end.
 */
#include "content/tracks/Polyline.h"

#include <algorithm>
#include <limits>

namespace torvixer::content {
namespace {

MapPoint after(const Loop& loop, size_t index) {
    return loop[(index + 1) % loop.size()];
}

double distanceToSegment(MapPoint from, MapPoint to, MapPoint point) {
    const MapPoint span = to - from;
    // Clamping keeps the foot on the segment: from (0, 0) to (10, 0), the point (14, 3) gets share
    // 1 and distance 5. The ends must differ, as the squared length is the divisor.
    const double share = std::clamp((point - from).dot(span) / span.dot(span), 0.0, 1.0);
    return (point - (from + span * share)).length();
}

bool chordFits(const Loop& loop, size_t first, size_t last, double tolerance) {
    for (size_t index = first + 1; index < last; ++index) {
        if (distanceToSegment(loop[first], loop[last % loop.size()], loop[index]) > tolerance) return false;
    }
    return true;
}

}  // namespace

double lengthOf(const Loop& loop) {
    double length = 0;
    for (size_t index = 0; index < loop.size(); ++index)
        length += (after(loop, index) - loop[index]).length();
    return length;
}

Loop resampled(const Loop& loop, int count) {
    const double spacing = lengthOf(loop) / count;
    Loop points;
    double ahead = 0;
    for (size_t index = 0; index < loop.size(); ++index) {
        const MapPoint span = after(loop, index) - loop[index];
        for (; ahead < span.length() && std::ssize(points) < count; ahead += spacing) {
            points.push_back(loop[index] + span.unit() * ahead);
        }
        // Carries the remainder over: with a spacing of 4, a side of 10 gets points at 0, 4 and 8,
        // and the next side starts at 2.
        ahead -= span.length();
    }
    return points;
}

Loop simplified(const Loop& loop, double tolerance) {
    Loop kept;
    for (size_t first = 0; first < loop.size();) {
        kept.push_back(loop[first]);
        // The next point always qualifies, so the walk moves on; `last` may reach the loop's size,
        // which stands for the first point.
        size_t last = first + 1;
        while (last < loop.size() && chordFits(loop, first, last + 1, tolerance)) ++last;
        first = last;
    }
    return kept;
}

Loop smoothed(const Loop& loop) {
    Loop points;
    for (size_t index = 0; index < loop.size(); ++index) {
        const MapPoint span = after(loop, index) - loop[index];
        points.push_back(loop[index] + span * 0.25);
        points.push_back(loop[index] + span * 0.75);
    }
    return points;
}

double distanceTo(const Loop& loop, MapPoint point) {
    double nearest = std::numeric_limits<double>::max();
    for (size_t index = 0; index < loop.size(); ++index) {
        nearest = std::min(nearest, distanceToSegment(loop[index], after(loop, index), point));
    }
    return nearest;
}

bool encloses(const Loop& loop, MapPoint point) {
    bool inside = false;
    for (size_t index = 0; index < loop.size(); ++index) {
        const MapPoint from = loop[index];
        const MapPoint to = after(loop, index);
        // Only sides that cross the point's height count. A corner at exactly that height belongs
        // to one side, so it is not miscounted, and level sides, which would divide by zero, are
        // skipped.
        if ((from.y > point.y) == (to.y > point.y)) continue;
        if (point.x < from.x + (point.y - from.y) / (to.y - from.y) * (to.x - from.x)) inside = !inside;
    }
    return inside;
}

double curvatureThrough(MapPoint before, MapPoint here, MapPoint after) {
    const MapPoint in = here - before;
    const MapPoint out = after - here;
    const MapPoint chord = after - before;
    // The three points must differ. (-100, 0), (0, -100) and (100, 0) give 40000 / 4000000 = 0.01,
    // a right-hand bend of radius 100.
    return 2 * in.cross(out) / std::sqrt(in.dot(in) * out.dot(out) * chord.dot(chord));
}

}  // namespace torvixer::content
