#pragma once

#include <numbers>

#include "engine/scene/Geometry.h"

namespace torvixer {

constexpr double kPi = std::numbers::pi;
constexpr float kQuarterTurn = 1.5707964f;  // radians

constexpr float radians(float degrees) {
    return static_cast<float>(degrees * kPi / 180);
}

constexpr float degrees(float radians) {
    return static_cast<float>(radians * 180.0 / kPi);
}

/// Angles, in radians, and distances along a track.
class MathUtil {
public:
    /// The turn from `a` to `b`, within half a turn either way.
    static float radianDiff(float a, float b);
    /// The direction of `b`, expressed within half a turn of `a`.
    static float radianAverage(float a, float b);
    /// Takes off or adds one whole turn if the angle is beyond half a turn.
    static constexpr float wrapOnce(float angle) {
        if (angle > kPi) return static_cast<float>(angle - 2 * kPi);
        if (angle < -kPi) return static_cast<float>(angle + 2 * kPi);
        return angle;
    }
    static float distanceBetweenPoints(Point p, Point q);
    /// The point at distance 1 from the origin, counter-clockwise from +x.
    static Point unitVector(float angle);
};

}  // namespace torvixer
