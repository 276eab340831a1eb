#pragma once

#include <cstdint>

namespace torvixer {

/// The one source of randomness for looks and play, not for secrets. For the drawing thread only.
class Random {
public:
    static void seed(std::uint64_t seed);
    /// From 0 to 2^31 - 1.
    static std::uint32_t next();
    /// From 0 up to, not including, 1.
    static float unit();
    static float between(float low, float high) { return low + (high - low) * unit(); }
};

/// A sequence of its own, seeded from Random, for what must not depend on how many numbers others draw.
class RandomStream {
public:
    /// From 0 up to, not including, 1.
    float unit();

private:
    std::uint64_t state_ = Random::next();
};

}  // namespace torvixer
