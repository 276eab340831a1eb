/*
 * Builds a circular stereo loop. Sounds are spread over the dry channels while a mono share is
 * collected for the reverberation; finishing sends that share through the room, adds what returns,
 * then sets the loudness and limits peaks. Finishing moves the samples out, so it comes last and
 * uses up the mix.
 */
#include "content/sound/Mix.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace torvixer::content {

namespace {

/// Low enough for the engine and the effects to be added on top without clipping.
constexpr float kMusicRms = 0.125f;
constexpr float kLimiterKnee = 0.45f;
constexpr float kLimiterRoom = 0.3f;
constexpr double kRingSeconds = 1.6;

// A ring buffer: out gives the sample pushed line.size() pushes ago, and must be read before push
// overwrites it.
class Delay {
public:
    explicit Delay(std::size_t samples) : line(samples) {}
    float out() const { return line[place]; }
    double seconds() const { return static_cast<double>(line.size()) / kSampleRateHz; }
    void push(float sample) {
        line[place] = sample;
        if (++place == line.size()) place = 0;
    }

private:
    Signal line;
    std::size_t place = 0;
};

/// A feedback delay network: all-passes smear the sound, and four delays of prime lengths feed each
/// other through a Hadamard matrix.
class Room {
public:
    Room() {
        for (std::size_t i = 0; i < walls.size(); ++i) {
            // Makes delays of different lengths fade at one rate, to a thousandth in 1.6 seconds;
            // treble goes sooner through dulled.
            keptPerTrip[i] = std::pow(0.001, walls[i].seconds() / kRingSeconds);
        }
    }

    /// What the left and the right ear hear.
    std::pair<float, float> reflect(float sample) {
        sample = smear(rumble.pass(sample).high);
        for (std::size_t i = 0; i < walls.size(); ++i) {
            dulled[i] += kTrebleKept * (walls[i].out() * keptPerTrip[i] - dulled[i]);
        }
        const auto [a, b, c, d] = dulled;
        // The four delays were read before this first push. Halving the sums keeps the matrix from
        // adding or removing energy, so the losses come from keptPerTrip and the dulling.
        walls[0].push(sample + (a + b + c + d) / 2);
        walls[1].push(sample + (a - b + c - d) / 2);
        walls[2].push(sample + (a + b - c - d) / 2);
        walls[3].push(sample + (a - b - c + d) / 2);
        return {(a + c) / 2, (b - d) / 2};
    }

private:
    static constexpr float kTrebleKept = 0.55f;
    static constexpr float kSmearing = 0.65f;

    float smear(float sample) {
        for (Delay& allpass : smears) {
            const float inner = sample + kSmearing * allpass.out();
            sample = allpass.out() - kSmearing * inner;
            allpass.push(inner);
        }
        return sample;
    }

    Filter rumble{200};
    std::array<Delay, 4> smears{Delay(139), Delay(211), Delay(383), Delay(557)};
    std::array<Delay, 4> walls{Delay(1559), Delay(2003), Delay(2617), Delay(3253)};
    std::array<float, 4> keptPerTrip{};
    std::array<float, 4> dulled{};
};

float limited(float sample) {
    const float excess = std::abs(sample) - kLimiterKnee;
    if (excess <= 0) return sample;
    return std::copysign(kLimiterKnee + kLimiterRoom * std::tanh(excess / kLimiterRoom), sample);
}

}  // namespace

void Mix::add(const Signal& sound, std::size_t start, Placing placing) {
    // Pan becomes an angle from 0 to a quarter turn, and cosine and sine keep the power equal: the
    // centre gives both sides 0.71 of the gain.
    const float angle = (placing.pan + 1) * kFullTurn / 8;
    const float left = placing.gain * std::cos(angle), right = placing.gain * std::sin(angle);
    const float echo = placing.gain * placing.echo;
    // In a loop of 1000, a sound of 20 samples starting at 990 ends on places 0 to 9.
    std::size_t place = start % echoed.size();
    for (const float sample : sound) {
        dry.left[place] += sample * left;
        dry.right[place] += sample * right;
        echoed[place] += sample * echo;
        if (++place == echoed.size()) place = 0;
    }
}

Stereo Mix::finish(float reverb) && {
    Room room;
    const std::size_t warmUp = std::min(echoed.size(), samplesIn(kRingSeconds));
    // Fills the room with the loop's last part and drops the output, so the tail of the end is
    // already sounding at the start.
    for (const float sample : std::span(echoed).last(warmUp)) room.reflect(sample);
    for (std::size_t i = 0; i < echoed.size(); ++i) {
        const auto [left, right] = room.reflect(echoed[i]);
        dry.left[i] += left * reverb;
        dry.right[i] += right * reverb;
    }

    // One gain for both channels keeps their balance and brings the mean of their RMS to 0.125.
    // Limiting follows, so its thresholds apply to the scaled level.
    const float gain = 2 * kMusicRms / (rmsOf(dry.left) + rmsOf(dry.right));
    for (Signal* channel : {&dry.left, &dry.right}) {
        for (float& sample : *channel) sample = limited(sample * gain);
    }
    return std::move(dry);
}

}  // namespace torvixer::content
