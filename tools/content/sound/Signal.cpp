/*
 * Helpers that work in place on one-channel sample buffers, and the tuning half of a filter whose
 * per-sample half is inline in the header. Mixing can only lengthen a buffer, while gain and fades
 * keep its length.
 */
#include "content/sound/Signal.h"

#include <algorithm>
#include <cmath>

namespace torvixer::content {

std::size_t samplesIn(double seconds) {
    return std::lround(seconds * kSampleRateHz);
}

float peakOf(std::span<const float> signal) {
    float peak = 0;
    for (const float sample : signal) peak = std::max(peak, std::abs(sample));
    return peak;
}

float rmsOf(std::span<const float> signal) {
    double energy = 0;
    for (const float sample : signal) energy += sample * sample;
    return std::sqrt(energy / signal.size());
}

void amplify(Signal& signal, float gain) {
    for (float& sample : signal) sample *= gain;
}

void mixInto(Signal& mix, const Signal& sound, std::size_t start, float gain) {
    mix.resize(std::max(mix.size(), start + sound.size()));
    for (std::size_t i = 0; i < sound.size(); ++i) mix[start + i] += sound[i] * gain;
}

// Walks back from the end, so the last sample is multiplied by 0 and earlier ones by steadily
// more; a signal shorter than the fade is faded whole.
void fadeOut(Signal& signal, double seconds) {
    const std::size_t length = std::min(samplesIn(seconds), signal.size());
    for (std::size_t i = 0; i < length; ++i) signal[signal.size() - 1 - i] *= static_cast<float>(i) / length;
}

// Leaves first and second alone, so a sound can go on through a retuning. The tangent grows
// without bound towards half the sample rate, hence the cap at 19845 Hz.
void Filter::tune(float hz) {
    constexpr float kHighestHz = 0.45f * kSampleRateHz;
    slope = std::tan(kFullTurn / 2 * std::min(hz, kHighestHz) / kSampleRateHz);
    feedback = 1 / (1 + slope * (slope + damping));
}

}  // namespace torvixer::content
