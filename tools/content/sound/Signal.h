#pragma once

#include <numbers>
#include <span>
#include <vector>

namespace torvixer::content {

constexpr int kSampleRateHz = 44100;
constexpr float kFullTurn = 2 * std::numbers::pi_v<float>;

/// One channel of sound; full scale is 1.
using Signal = std::vector<float>;

struct Stereo {
    Signal left;
    Signal right;
};

std::size_t samplesIn(double seconds);
float peakOf(std::span<const float> signal);
float rmsOf(std::span<const float> signal);
void amplify(Signal& signal, float gain);
/// Adds `sound` from sample `start` on, and lengthens `mix` if it must.
void mixInto(Signal& mix, const Signal& sound, std::size_t start, float gain = 1);
void fadeOut(Signal& signal, double seconds);

/// A two-pole state-variable filter, which stays stable while it is retuned.
class Filter {
public:
    struct Bands {
        float low;
        float band;
        float high;
    };

    explicit Filter(float hz = 1000, float resonance = 0.7f) : damping(1 / resonance) { tune(hz); }
    void tune(float hz);

    Bands pass(float input) {
        const float high = (input - (damping + slope) * first - second) * feedback;
        const float band = slope * high + first;
        const float low = slope * band + second;
        first = band + slope * high;
        second = low + slope * band;
        return {low, band * damping, high};
    }

private:
    float damping;
    float slope = 0;
    float feedback = 0;
    float first = 0;
    float second = 0;
};

}  // namespace torvixer::content
