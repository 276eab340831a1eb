/*
 * Renders notes as sums of layers, repeats the stroke for a roll, and scales the result so that
 * its measured loudness equals the instrument's level. Results are cached inside the instrument by
 * pitch and held time, and Band hands out references to its instruments, so callers share that
 * cache.
 */
#include "content/sound/Instrument.h"

#include <algorithm>
#include <cmath>

namespace torvixer::content {

namespace {

/// The ear judges a short sound by its energy in about this time.
constexpr double kLoudnessWindowSeconds = 0.15;
constexpr float kShortestRollStrokes = 3.5f;
constexpr float kRollGain = 0.7f;

float hzOf(int pitch) {
    constexpr int kConcertA = 69;
    return 440 * std::exp2((pitch - kConcertA) / 12.f);
}

// Measures half-overlapping windows and keeps the loudest. A part shorter than a window counts as
// if silence filled the rest: half a window scores about 0.71 of its RMS.
float loudnessOf(const Signal& signal) {
    const std::size_t window = samplesIn(kLoudnessWindowSeconds);
    float loudest = 0;
    for (std::size_t start = 0; start < signal.size(); start += window / 2) {
        const auto part = std::span(signal).subspan(start, std::min(window, signal.size() - start));
        loudest = std::max(loudest, rmsOf(part) * std::sqrt(static_cast<float>(part.size()) / window));
    }
    return loudest;
}

}  // namespace

Instrument::Instrument(const Source& source)
    : level(source["level"].number(1)), place(source["pan"].number(0)), rollHz(source["roll"].number(0)) {
    source.allowOnly({"layers", "level", "pan", "roll"});
    for (const Source& layer : source["layers"].items()) layers.emplace_back(layer);
    if (layers.empty()) source.fail("has no layers");
}

Signal Instrument::strike(float hz, float heldSeconds) const {
    Signal signal;
    for (const Layer& layer : layers) layer.addTo(signal, hz, heldSeconds);
    return signal;
}

Signal Instrument::play(float hz, float heldSeconds) const {
    // A rate of 0 makes the product 0, so the divisions by rollHz below are not reached. At 20
    // strokes a second a roll needs 0.175 seconds.
    if (heldSeconds * rollHz < kShortestRollStrokes) return strike(hz, heldSeconds);
    const Signal stroke = strike(hz, 1 / rollHz);
    Signal roll = stroke;
    for (int i = 1; i < heldSeconds * rollHz; ++i) mixInto(roll, stroke, samplesIn(i / rollHz), kRollGain);
    return roll;
}

const Signal& Instrument::note(int pitch, float heldSeconds) {
    // Held time is rounded to hundredths of a second, so 0.249 and 0.251 share the note that was
    // rendered first.
    const auto [entry, isNew] = notes.try_emplace({pitch, std::lround(heldSeconds * 100)});
    // A reference into a std::map survives later insertions, so callers can keep the result while
    // they ask for other notes.
    Signal& signal = entry->second;
    if (isNew) {
        signal = play(hzOf(pitch), heldSeconds);
        if (const float loudness = loudnessOf(signal); loudness > 0) amplify(signal, level / loudness);
    }
    return signal;
}

Band::Band(const Source& source) {
    for (const auto& [name, instrument] : source.entries()) instruments.emplace(name, Instrument(instrument));
}

Instrument& Band::find(const std::string& name, const Source& mention) {
    const auto found = instruments.find(name);
    if (found == instruments.end()) mention.fail("there is no instrument \"" + name + "\"");
    return found->second;
}

}  // namespace torvixer::content
