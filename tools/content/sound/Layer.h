#pragma once

#include <vector>

#include "content/kit/Source.h"
#include "content/sound/Signal.h"

namespace torvixer::content {

/// One strand of a sound: a wave, a plucked string or noise, shaped by an envelope and by filters.
/// Instruments, drums and most effects are a few of these. docs/sound.md lists the keys.
class Layer {
public:
    explicit Layer(const Source& source);

    /// Adds a note of `noteHz`, released after `heldSeconds`, to `mix`.
    void addTo(Signal& mix, float noteHz, float heldSeconds) const;

private:
    enum class Wave { Harmonics, String, Noise };
    /// How far and how fast something moves; no amount, no movement.
    struct Motion {
        float amount = 0;
        float pace = 1;
    };

    void readWave(const Source& source);
    Signal envelope(float heldSeconds) const;
    Signal oscillate(float hz, std::size_t length) const;
    float semitonesOffAt(float seconds) const;
    void filter(Signal& signal, const Signal& loudness) const;

    Wave wave = Wave::Harmonics;
    std::vector<double> harmonics;
    float fixedHz, ratio, level, drive;
    float startSeconds, holdSeconds, attackSeconds, decaySeconds, sustain, releaseSeconds;
    float lowpassHz, highpassHz, bandpassHz, resonance, openingHz;
    Motion bend, vibrato, tremolo;
};

}  // namespace torvixer::content
