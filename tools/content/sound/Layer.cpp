/*
 * Renders one strand of a note. The envelope is computed first, since its length decides how many
 * samples to make; a source signal of that length is then distorted, filtered, multiplied by the
 * envelope and mixed in at the layer's start time. The envelope can also move the filter
 * frequencies. Settings are read once in the constructor, and rendering changes none of them.
 */
#include "content/sound/Layer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numeric>

#include "content/kit/Random.h"

namespace torvixer::content {

namespace {

constexpr std::size_t kTableSize = 1024;
constexpr int kMostHarmonics = 48;
constexpr float kHighestHarmonicHz = 15000;
/// Pitch and filters are retuned this many samples apart.
constexpr std::size_t kControlSamples = 16;
/// An exponential fall is inaudible after this many time constants.
constexpr float kFallsToSilence = 6;
constexpr float kVibratoOnsetSeconds = 0.3f;

float secondsAt(std::size_t sample) {
    return static_cast<float>(sample) / kSampleRateHz;
}

float fallPerSample(float timeConstantSeconds) {
    return std::exp(-1 / (timeConstantSeconds * kSampleRateHz));
}

/// One period, with the first sample repeated at the end, of the harmonics that fit below the limit.
std::array<float, kTableSize + 1> periodOf(const std::vector<double>& harmonics, float hz) {
    std::array<float, kTableSize + 1> sine{}, period{};
    for (std::size_t i = 0; i < kTableSize; ++i) sine[i] = std::sin(kFullTurn * i / kTableSize);
    // At 4000 Hz the harmonics 1 to 3 are kept, as the fourth would lie at 16000 Hz.
    for (std::size_t n = 1; n <= harmonics.size() && n * hz < kHighestHarmonicHz; ++n) {
        // Running up to and including kTableSize makes the repeated sample, which oscillate reads
        // when it interpolates past the last entry.
        for (std::size_t i = 0; i <= kTableSize; ++i)
            period[i] += harmonics[n - 1] * sine[i * n % kTableSize];
    }
    return period;
}

Signal noise(std::size_t length, std::uint64_t seed) {
    Random random(seed);
    Signal signal(length);
    for (float& sample : signal) sample = random.between(-1, 1);
    return signal;
}

/// Karplus-Strong: a burst goes round a delay of one period and loses treble each time. Averaging
/// delays by half a sample, and an all-pass supplies the fraction that keeps the string in tune.
Signal pluck(float hz, std::size_t length) {
    const float delay = kSampleRateHz / hz - 0.5f;
    // Taking off 0.1 before truncating keeps the fraction between 0.1 and 1.1, so the all-pass
    // coefficient stays between about 0.82 and -0.05, away from 1. A delay of 100.05 gives 99
    // samples and a fraction of 1.05.
    Signal string = noise(static_cast<std::size_t>(delay - 0.1f), 1);
    const float fraction = delay - string.size();
    const float allpass = (1 - fraction) / (1 + fraction);
    for (std::size_t i = 0; i < string.size(); ++i)
        string[i] = 0.35f * string[i] + 1 - 2.f * i / string.size();
    // The loop passes a constant level undiminished, so an offset left here would last for the
    // whole note.
    const float offset = std::accumulate(string.begin(), string.end(), 0.f) / string.size();
    for (float& sample : string) sample -= offset;

    Signal signal(length);
    float previous = 0, previousMean = 0, tuned = 0;
    std::size_t place = 0;
    for (float& sample : signal) {
        sample = string[place];
        const float mean = (sample + previous) / 2;
        // On the right, tuned and previousMean still belong to the sample before, as a first-order
        // all-pass requires. The result is heard one trip later.
        string[place] = tuned = allpass * (mean - tuned) + previousMean;
        previous = sample;
        previousMean = mean;
        if (++place == string.size()) place = 0;
    }
    return signal;
}

// A written 0 is refused, but a fallback of 0 is not, which lets 0 stand for an absent setting.
float positive(const Source& value, float fallback) {
    if (value && value.number() <= 0) value.fail("must be above 0");
    return value.number(fallback);
}

}  // namespace

// The release falls back to the decay, which works because decaySeconds is declared, and so
// initialised, before releaseSeconds.
Layer::Layer(const Source& source)
    : fixedHz(positive(source["hz"], 0)),
      ratio(positive(source["ratio"], 1)),
      level(source["level"].number(1)),
      drive(positive(source["drive"], 0)),
      startSeconds(positive(source["at"], 0)),
      holdSeconds(positive(source["hold"], 0)),
      attackSeconds(positive(source["attack"], 0.002f)),
      decaySeconds(positive(source["decay"], 0.3f)),
      sustain(source["sustain"].number(0)),
      releaseSeconds(positive(source["release"], decaySeconds)),
      lowpassHz(positive(source["lowpass"], 0)),
      highpassHz(positive(source["highpass"], 0)),
      bandpassHz(positive(source["bandpass"], 0)),
      resonance(positive(source["resonance"], 0.7f)),
      openingHz(positive(source["open"], 0)) {
    source.allowOnly({"wave", "hz", "ratio", "level", "drive", "at", "hold", "attack", "decay", "sustain",
                      "release", "lowpass", "highpass", "bandpass", "resonance", "open", "bend", "vibrato",
                      "tremolo"});
    readWave(source["wave"]);
    // The amount may be negative, such as a bend from below. The pace must be positive, and stays
    // 1 when the key is absent, because semitonesOffAt divides by it.
    const auto motion = [&](std::string_view key) {
        const Source pair = source[key];
        return pair ? Motion{static_cast<float>(pair.at(0).number()), positive(pair.at(1), 1)} : Motion{};
    };
    bend = motion("bend");
    vibrato = motion("vibrato");
    tremolo = motion("tremolo");
}

void Layer::readWave(const Source& source) {
    if (source.isList()) {
        harmonics = source.numbers();
        return;
    }
    const std::string name = source.text("sine");
    if (name == "sine") {
        harmonics = {1};
    } else if (name == "saw" || name == "square") {
        // The position in the list is the harmonic's number, so a square keeps zeros for the even
        // ones: 1, 0, 1/3, 0.
        for (int n = 1; n <= kMostHarmonics; ++n) harmonics.push_back(name == "saw" || n % 2 ? 1.0 / n : 0);
    } else if (name == "string") {
        wave = Wave::String;
    } else if (name == "noise") {
        wave = Wave::Noise;
    } else {
        source.fail("expected sine, saw, square, string, noise or a list of harmonics");
    }
}

Signal Layer::envelope(float heldSeconds) const {
    float seconds = heldSeconds + kFallsToSilence * releaseSeconds;
    // Without sustain the sound dies by itself, so a long note need not be rendered to its end:
    // with the default attack and decay, 5 seconds held take 1.802 seconds, not 6.8.
    if (sustain == 0) seconds = std::min(seconds, attackSeconds + kFallsToSilence * decaySeconds);
    const std::size_t held = samplesIn(heldSeconds), attack = samplesIn(attackSeconds);
    const float decayFactor = fallPerSample(decaySeconds), releaseFactor = fallPerSample(releaseSeconds);

    Signal loudness(samplesIn(seconds));
    float value = 0;
    for (std::size_t i = 0; i < loudness.size(); ++i) {
        // The attack runs to its end even if the note is released sooner. It reaches exactly 1 at
        // i == attack, and the + 1 avoids dividing by zero.
        if (i <= attack) {
            value = static_cast<float>(i + 1) / (attack + 1);
        } else {
            // The release falls from whatever value was reached, so there is no jump.
            value = i < held ? sustain + (value - sustain) * decayFactor : value * releaseFactor;
        }
        loudness[i] = value;
    }
    return loudness;
}

// A bend of 12 with a pace of 0.05 starts an octave high and is still 4.4 semitones high after
// 0.05 seconds.
float Layer::semitonesOffAt(float seconds) const {
    const float onset = std::min(1.f, seconds / kVibratoOnsetSeconds);
    return bend.amount * std::exp(-seconds / bend.pace) +
           vibrato.amount * onset * std::sin(kFullTurn * vibrato.pace * seconds);
}

Signal Layer::oscillate(float hz, std::size_t length) const {
    // The seed comes from the layer's own times, so a layer starts from the same seed at each
    // note.
    if (wave == Wave::Noise) return noise(length, samplesIn(startSeconds + decaySeconds));
    if (wave == Wave::String) return pluck(hz, length);

    const auto period = periodOf(harmonics, hz);
    Signal signal(length);
    float place = 0, stride = 0;
    for (std::size_t i = 0; i < length; ++i) {
        if (i % kControlSamples == 0) {
            stride = hz * std::exp2(semitonesOffAt(secondsAt(i)) / 12) * kTableSize / kSampleRateHz;
        }
        // The wrapping below keeps place under kTableSize, so whole + 1 is at most the repeated
        // last entry.
        const int whole = static_cast<int>(place);
        signal[i] = period[whole] + (period[whole + 1] - period[whole]) * (place - whole);
        for (place += stride; place >= kTableSize;) place -= kTableSize;
    }
    return signal;
}

// The filters that are set run in series. With lowpass 500 and open 2000 the cutoff is 2500 at the
// envelope's peak and sinks back towards 500 as the note fades.
void Layer::filter(Signal& signal, const Signal& loudness) const {
    const auto apply = [&](float hz, float Filter::Bands::*band) {
        if (hz == 0) return;
        Filter filter(hz, resonance);
        for (std::size_t i = 0; i < signal.size(); ++i) {
            if (openingHz > 0 && i % kControlSamples == 0) filter.tune(hz + openingHz * loudness[i]);
            signal[i] = filter.pass(signal[i]).*band;
        }
    };
    apply(lowpassHz, &Filter::Bands::low);
    apply(bandpassHz, &Filter::Bands::band);
    apply(highpassHz, &Filter::Bands::high);
}

void Layer::addTo(Signal& mix, float noteHz, float heldSeconds) const {
    const Signal loudness = envelope(holdSeconds > 0 ? holdSeconds : heldSeconds);
    Signal signal = oscillate((fixedHz > 0 ? fixedHz : noteHz) * ratio, loudness.size());
    // Distorting before the envelope keeps the tone equally rough while the note fades;
    // afterwards, quiet parts would come out smoother.
    if (drive > 0) {
        for (float& sample : signal) sample = std::tanh(sample * drive);
    }
    filter(signal, loudness);
    for (std::size_t i = 0; i < signal.size(); ++i) {
        signal[i] *= loudness[i];
        if (tremolo.amount > 0)
            signal[i] *= 1 + tremolo.amount * std::sin(kFullTurn * tremolo.pace * secondsAt(i));
    }
    mixInto(mix, signal, samplesIn(startSeconds), level);
}

}  // namespace torvixer::content
