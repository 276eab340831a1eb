/*
 * Decodes the built sounds and measures them, then tests the synthesiser and the tune reader on
 * small sources. The measurements look at loudness, at the ends of each sound and at the join of a
 * loop, where clicks and gaps would be heard. decode() goes through SDL_mixer, so a test has to
 * open the silent device before it calls it. The tests of notes and tunes write their sources to
 * files first and need no device.
 */
#include <SDL_mixer.h>
#include <gmock/gmock.h>

#include <cmath>
#include <limits>
#include <numeric>
#include <set>

#include "content/kit/Files.h"
#include "content/sound/Tune.h"
#include "support/TestFiles.h"

namespace torvixer::content {
namespace {

using testing::AllOf;
using testing::Gt;
using testing::HasSubstr;
using testing::Lt;
using testing::ThrowsMessage;

/// The left channel of a built file, as the game's own mixer decodes it.
Signal decode(const std::string& path) {
    const std::unique_ptr<Mix_Chunk, decltype(&Mix_FreeChunk)> chunk(
        Mix_LoadWAV((contentFolder() + path).c_str()), Mix_FreeChunk);
    if (!chunk) throw std::runtime_error("cannot decode " + path);
    const auto* samples = reinterpret_cast<const std::int16_t*>(chunk->abuf);
    // The mixer converts to the format of the open device, taken here to be 16-bit stereo. One
    // sample of both channels is 4 bytes, so 400 bytes give 100 samples.
    Signal left(chunk->alen / (2 * sizeof *samples));
    // Left and right alternate, so the left channel is every second value. The division brings it
    // into -1 to 1: 16384 becomes 0.5.
    for (std::size_t i = 0; i < left.size(); ++i) left[i] = samples[2 * i] / 32768.f;
    return left;
}

// The largest jump between neighbouring samples, or 0 for a signal of fewer than two.
float steepestStep(const Signal& signal) {
    float steepest = 0;
    for (std::size_t i = 1; i < signal.size(); ++i)
        steepest = std::max(steepest, std::abs(signal[i] - signal[i - 1]));
    return steepest;
}

Source sourceOf(const std::string& name, const std::string& text) {
    return Source::load(writeWritableFile(name, text));
}

TEST(ContentSound, EffectsAreAudibleAndNeitherClipNorClick) {
    openSilentSoundDevice();
    for (const std::string name : {"speedBoostAndroid",
                                   "topSpeedCorneringLoop",
                                   "idleLoop",
                                   "slowDown",
                                   "speedup",
                                   "topSpeedLoop",
                                   "tyreSkid",
                                   "lapCompleted",
                                   "speedBoost",
                                   "321",
                                   "go",
                                   "hitKart",
                                   "hitObject",
                                   "hitWall",
                                   "onToRamp",
                                   "kart1A",
                                   "kart1B",
                                   "kart2A",
                                   "kart2B",
                                   "kart3A",
                                   "kart3B"}) {
        SCOPED_TRACE(name);
        const Signal sound = decode("package/" + name + ".wav");
        EXPECT_THAT(peakOf(sound), AllOf(Gt(0.1), Lt(0.91)));
        if (name.ends_with("Loop")) {
            // A loop goes from its last sample straight to its first. That jump must be smaller
            // than the steepest one inside the sound, or the join would click.
            EXPECT_LT(std::abs(sound.front() - sound.back()), steepestStep(sound));
            // The start must be nearly as loud as the whole, as a fade-in would be heard as a dip
            // on each round.
            EXPECT_GT(rmsOf(std::span(sound).first(samplesIn(0.15))), 0.85 * rmsOf(sound));
        } else {
            // A sound played once starts from silence and ends in it, so both ends must be close
            // to zero.
            EXPECT_LT(std::abs(sound.front()) + std::abs(sound.back()), 0.02);
        }
    }
}

TEST(ContentSound, MusicDecodesToWholeBarsWithNoGapAtTheJoin) {
    openSilentSoundDevice();
    const Signal music = decode("package/at.mp3");

    // 7680 / 144.0 is 53.33 seconds. The length must match to the sample, as any padding left by
    // the MP3 coding would put the loop out of time.
    constexpr double kSeconds = 32 * 4 * 60 / 144.0;
    EXPECT_EQ(music.size(), samplesIn(kSeconds));
    EXPECT_LT(peakOf(music), 0.9);
    EXPECT_THAT(rmsOf(music), AllOf(Gt(0.1), Lt(0.15)));
    // The last and the first 5 ms must both carry sound; silence at either side would be a gap at
    // the join.
    EXPECT_GT(rmsOf(std::span(music).last(samplesIn(0.005))), 0.005);
    EXPECT_GT(rmsOf(std::span(music).first(samplesIn(0.005))), 0.005);
}

TEST(ContentSound, EveryLocationHasItsOwnTune) {
    // Starts with the menu's music, so that no location may use that either.
    std::set<std::uint64_t> tunes{hashOf(readFile(contentFolder() + "package/MENU.mp3"))};
    for (const std::string location : {"at", "uk", "us", "ua", "es", "ru", "nl", "mx", "jp", "it", "au", "br",
                                       "pt", "de", "fr", "cn", "ca"}) {
        const Bytes file =
            readFile(contentFolder() + "server/globarra/mobile/1_0_0/music/" + location + ".mp3");
        // insert reports false in second when the same hash is already there.
        EXPECT_TRUE(tunes.insert(hashOf(file)).second) << location;
    }
}

TEST(ContentSound, PluckedAndBlownNotesAreInTune) {
    Band band(sourceOf("band.toml", "plucked.layers = [{wave = 'string'}]\nblown.layers = [{wave = 'saw'}]"));
    const Source nowhere = sourceOf("empty.toml", "");
    for (const char* name : {"plucked", "blown"}) {
        // At 880 Hz, 80 periods are 4009 samples.
        const Signal& note = band.find(name, nowhere).note(81, 1);
        // Multiplies the first 2000 samples with the 2000 that start at lag and adds them up. The
        // sum is largest where the two stretches of the wave line up.
        const auto likeness = [&](int lag) {
            return std::inner_product(&note[0], &note[2000], &note[lag], 0.0);
        };
        int mostAlike = 0;
        // The sum can be negative, so zero would not do as a start.
        double most = -std::numeric_limits<double>::infinity();
        // One period is about 50 samples and the window only 40, so the matches one period away,
        // near 3959 and 4059, stay outside it.
        for (int lag = 3990; lag < 4030; ++lag) {
            if (const double alike = likeness(lag); alike > most) {
                most = alike;
                mostAlike = lag;
            }
        }
        // Two samples in 4009 are about 0.05 per cent of the pitch.
        EXPECT_NEAR(mostAlike, 4009, 2) << name;
    }
}

TEST(ContentSound, ASlipInATuneFailsWithItsLine) {
    Band band(sourceOf("band.toml", "pipe.layers = [{}]"));
    const std::pair<std::string, std::string> cases[] = {
        {"chords = 'C | C'\nmelody = 'c4 | c4 d4 e4 f4 g4'",
         ":6: sections.A.melody: bar 2 cannot be divided by 5"},
        {"chords = 'C | C'\nmelody = 'c4 | h4'", ":6: sections.A.melody: \"h4\" is not a note"},
        {"chords = 'C'\nmelody = 'c4 | c4'", ":5: sections.A.chords: must cover"},
        {"chords = 'C'\nmelody = 'c4'", ":2: form: repeats in less than 30 s"},
    };
    for (const auto& [section, message] : cases) {
        const Source tune = sourceOf(
            "tune.toml", "tempo = 15\nform = [{play = 'A', lead = 'pipe'}]\n\n[sections.A]\n" + section);
        EXPECT_THAT([&] { playTune(tune, band); }, ThrowsMessage<std::runtime_error>(HasSubstr(message)));
    }
}

}  // namespace
}  // namespace torvixer::content
