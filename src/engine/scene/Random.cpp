#include "engine/scene/Random.h"

#include <random>

namespace torvixer {
namespace {

std::mt19937_64& generator() {
    static std::mt19937_64 instance(std::random_device{}());
    return instance;
}

}  // namespace

void Random::seed(std::uint64_t seed) {
    generator().seed(seed);
}

std::uint32_t Random::next() {
    return static_cast<std::uint32_t>(generator()() >> 33);
}

float Random::unit() {
    // A float holds 24 bits; more could round up to 1.
    return static_cast<float>(next() >> 7) / (1 << 24);
}

float RandomStream::unit() {
    // Knuth's 64-bit linear congruential generator; its high bits are the good ones.
    state_ = state_ * 6364136223846793005u + 1442695040888963407u;
    return static_cast<float>(state_ >> 40) / (1 << 24);
}

}  // namespace torvixer
