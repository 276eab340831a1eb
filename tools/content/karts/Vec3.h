#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>

namespace torvixer::content {

/// A place or direction in a kart's model, in points: x to the right, y to the nose, z up.
/// Shading uses it for red, green and blue as well.
struct Vec3 {
    float x = 0;
    float y = 0;
    float z = 0;

    constexpr Vec3 operator+(Vec3 other) const { return {x + other.x, y + other.y, z + other.z}; }
    constexpr Vec3 operator-(Vec3 other) const { return {x - other.x, y - other.y, z - other.z}; }
    constexpr Vec3 operator*(Vec3 other) const { return {x * other.x, y * other.y, z * other.z}; }
    constexpr Vec3 operator/(Vec3 other) const { return {x / other.x, y / other.y, z / other.z}; }
    constexpr Vec3 operator*(float factor) const { return {x * factor, y * factor, z * factor}; }

    constexpr float dot(Vec3 other) const { return x * other.x + y * other.y + z * other.z; }
    float length() const { return std::sqrt(dot(*this)); }
    Vec3 unit() const { return *this * (1 / std::max(length(), 1e-6f)); }
    Vec3 absolute() const { return {std::abs(x), std::abs(y), std::abs(z)}; }
    constexpr Vec3 atLeast(Vec3 low) const {
        return {std::max(x, low.x), std::max(y, low.y), std::max(z, low.z)};
    }
    constexpr Vec3 atMost(Vec3 high) const {
        return {std::min(x, high.x), std::min(y, high.y), std::min(z, high.z)};
    }
    constexpr float largest() const { return std::max({x, y, z}); }
    constexpr float smallest() const { return std::min({x, y, z}); }
    constexpr Vec3 towards(Vec3 other, float share) const { return *this + (other - *this) * share; }

    /// Lifts the nose.
    Vec3 pitched(float degrees) const {
        const auto [newY, newZ] = turn(y, z, degrees);
        return {x, newY, newZ};
    }
    /// Leans the top to the right.
    Vec3 rolled(float degrees) const {
        const auto [newZ, newX] = turn(z, x, degrees);
        return {newX, y, newZ};
    }
    /// Turns counter-clockwise, seen from above.
    Vec3 yawed(float degrees) const {
        const auto [newX, newY] = turn(x, y, degrees);
        return {newX, newY, z};
    }

private:
    static std::pair<float, float> turn(float a, float b, float degrees) {
        const float angle = degrees * std::numbers::pi_v<float> / 180;
        return {a * std::cos(angle) - b * std::sin(angle), a * std::sin(angle) + b * std::cos(angle)};
    }
};

struct Ray {
    Vec3 origin;
    Vec3 direction;  ///< Of length 1.

    constexpr Vec3 at(float distance) const { return origin + direction * distance; }
};

}  // namespace torvixer::content
