#pragma once

#include <cstdint>
#include <string_view>

#include "content/kit/Files.h"

namespace torvixer::content {

/// Numbers that depend on the seed alone (SplitMix64), whatever the standard library.
class Random {
public:
    explicit Random(std::uint64_t seed) : state(seed) {}
    explicit Random(std::string_view seed) : state(hashOf(seed)) {}

    std::uint64_t next() {
        std::uint64_t bits = state += 0x9e3779b97f4a7c15;
        bits = (bits ^ bits >> 30) * 0xbf58476d1ce4e5b9;
        bits = (bits ^ bits >> 27) * 0x94d049bb133111eb;
        return bits ^ bits >> 31;
    }
    /// From 0 up to, but not including, 1.
    float unit() { return static_cast<float>(next() >> 40) * 0x1p-24f; }
    float between(float low, float high) { return low + (high - low) * unit(); }
    /// From 0 to `count` - 1.
    std::size_t below(std::size_t count) { return next() % count; }
    bool chance(float probability) { return unit() < probability; }

private:
    std::uint64_t state;
};

}  // namespace torvixer::content
