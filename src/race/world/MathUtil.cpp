/*
 * Does the angle and distance arithmetic for the track, in float radians.
 */
#include "race/world/MathUtil.h"

#include <cmath>

namespace torvixer {

// From 3.0 to -3.0 the plain difference is -6.0; adding one turn makes it about 0.28, the short
// way round.
float MathUtil::radianDiff(float a, float b) {
    float difference = b - a;
    while (std::abs(difference) > kPi) difference = wrapOnce(difference);
    return difference;
}

float MathUtil::radianAverage(float a, float b) {
    return a + radianDiff(a, b);
}

float MathUtil::distanceBetweenPoints(Point p, Point q) {
    const Point between = q - p;
    return std::sqrt(between.x * between.x + between.y * between.y);
}

Point MathUtil::unitVector(float angle) {
    return {std::cos(angle), std::sin(angle)};
}

}  // namespace torvixer
