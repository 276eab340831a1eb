/*
 * Renders one described effect into samples. The engine and the layers are summed into a single
 * signal, which is cut to length, joined into a loop or faded out, and scaled to the requested
 * peak last, so that the scaling accounts for what the join or the fade changed.
 */
#include "content/sound/Effect.h"

#include <cmath>

#include "content/sound/Layer.h"
#include "content/sound/Motor.h"

namespace torvixer::content {

namespace {

constexpr float kDefaultHz = 440;
constexpr double kFadeSeconds = 0.02;
constexpr double kLoopOverlapSeconds = 0.15;
constexpr float kHighestPeak = 0.9f;

/// Blends what comes after the loop's end into its start, so that the last sample leads on to the first.
void closeLoop(Signal& signal, std::size_t length) {
    // Limits the blend to the loop itself, in case the loop is shorter than the spare material. At
    // i = 0 the result is signal[length], the sample that followed signal[length - 1].
    const std::size_t overlap = std::min(length, signal.size() - length);
    for (std::size_t i = 0; i < overlap; ++i) {
        signal[i] = std::lerp(signal[length + i], signal[i], static_cast<float>(i) / overlap);
    }
    signal.resize(length);
}

}  // namespace

Signal makeEffect(const Source& effect) {
    effect.allowOnly({"seconds", "loop", "peak", "engine", "layers"});
    const double seconds = effect["seconds"].number();
    if (seconds < kFadeSeconds) effect["seconds"].fail("is too short");
    const bool loops = effect["loop"].flag(false);
    // A loop is rendered 0.15 seconds too long, because closeLoop needs sound from beyond the end.
    const double playedSeconds = seconds + (loops ? kLoopOverlapSeconds : 0);

    Signal signal(samplesIn(playedSeconds));
    if (effect["engine"]) mixInto(signal, runMotor(effect["engine"], playedSeconds), 0);
    for (const Source& layer : effect["layers"].items())
        Layer(layer).addTo(signal, kDefaultHz, playedSeconds);
    // A layer's release can outlast the played time, and this cuts off the excess.
    signal.resize(samplesIn(playedSeconds));
    if (loops) {
        closeLoop(signal, samplesIn(seconds));
    } else {
        fadeOut(signal, kFadeSeconds);
    }

    const float peak = effect["peak"].number();
    if (peak > kHighestPeak) effect["peak"].fail("would clip when other sounds play");
    // Keeps the division below from meeting a zero.
    if (peakOf(signal) == 0) effect.fail("is silent");
    amplify(signal, peak / peakOf(signal));
    return signal;
}

}  // namespace torvixer::content
