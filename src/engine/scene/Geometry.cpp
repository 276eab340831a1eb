/*
 * Inverts affine transforms and finds the upright box around a transformed rectangle.
 */
#include "engine/scene/Geometry.h"

#include <algorithm>
#include <limits>

namespace torvixer {

Transform Transform::inverse() const {
    const float area = a * d - b * c;
    // With zero area k is NaN, which spreads to all six members, so every comparison in
    // Rect::contains() fails.
    const float k = area != 0 ? 1 / area : std::numeric_limits<float>::quiet_NaN();
    return {k * d, -k * b, -k * c, k * a, k * (c * ty - d * tx), k * (b * tx - a * ty)};
}

Rect Transform::bounds(Rect rect) const {
    // A turn can make any corner the extreme one, so all four are mapped.
    const Point p = apply(rect.origin());
    const Point q = apply({rect.x + rect.width, rect.y});
    const Point r = apply({rect.x, rect.y + rect.height});
    const Point s = apply({rect.x + rect.width, rect.y + rect.height});
    const auto [left, right] = std::minmax({p.x, q.x, r.x, s.x});
    const auto [bottom, top] = std::minmax({p.y, q.y, r.y, s.y});
    return {left, bottom, right - left, top - bottom};
}

}  // namespace torvixer
