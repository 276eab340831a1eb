/*
 * Turns a written tune into stereo sound. The form is first read into verses with absolute start
 * ticks, which fixes the length of the mix; then each verse adds its melody, patterns and drums to
 * that mix, and finishing it gives the result. Positions stay in ticks until a note is placed,
 * when secondsAt applies tempo and swing. Pitched notes pass through sound and drums through hit,
 * and both draw from one random sequence, so the order of playing affects each note's strength.
 */
#include "content/sound/Tune.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

#include "content/kit/Random.h"
#include "content/sound/Mix.h"
#include "content/sound/Score.h"

namespace torvixer::content {

namespace {

constexpr double kShortestTuneSeconds = 30;
/// The share of its written length that a note is held for.
constexpr double kLegato = 0.88;
// The delay between neighbouring notes of a strummed chord: the third note of three starts 0.012 s
// after the first.
constexpr double kStrumSeconds = 0.006;
// In semitones; the search for a harmony note starts this far below the melody.
constexpr int kSmallestHarmonyInterval = 3;
constexpr int kDrumPitch = 60;
constexpr float kDrumHeldSeconds = 0.1f;

constexpr Mix::Placing kLead{.gain = 1, .pan = 0.05f};
constexpr Mix::Placing kDoubling{.gain = 0.45f, .pan = 0.45f};
constexpr Mix::Placing kHarmony{.gain = 0.5f, .pan = -0.4f};
constexpr Mix::Placing kBass{.gain = 1.05f, .echo = 0.1f};
constexpr float kBackingGain = 0.55f;
constexpr float kDrumEcho = 0.4f;

/// One playing of a section.
struct Verse {
    Source entry;
    // Kept beside the parsed melody because pitchOf wants the source along with each word.
    Source melodySource;
    Phrase melody;
    // The tick at which each chord begins, counted from the start of the verse, in rising order.
    std::vector<std::pair<int, Chord>> chords;
    // In ticks from the start of the tune; readForm sets it, since it depends on the verses
    // before.
    int start = 0;

    /// `tick` counts from the start of the verse.
    const Chord& chordAt(int tick) const {
        // Finds the first chord that begins after the tick and steps back one. With chords at 0
        // and 96, tick 95 gets the first and tick 96 the second. The step back needs a chord at 0,
        // which readVerse checks.
        const auto next = std::ranges::upper_bound(chords, tick, {}, &std::pair<int, Chord>::first);
        return std::prev(next)->second;
    }
};

Verse readVerse(const Source& entry, const Source& sections, int ticksPerBar) {
    entry.allowOnly({"play", "lead", "double", "harmony"});
    const Source section = sections[entry["play"].text()];
    if (!section) entry["play"].fail("there is no such section");
    section.allowOnly({"chords", "melody"});
    Verse verse{entry, section["melody"], Phrase::ofWords(section["melody"], ticksPerBar)};
    const Phrase chords = Phrase::ofWords(section["chords"], ticksPerBar);
    // Equal lengths and a chord at tick 0 mean that chordAt has an answer for every tick of the
    // melody.
    if (chords.ticks != verse.melody.ticks || chords.words.front().start != 0) {
        section["chords"].fail("must cover the melody's bars exactly");
    }
    for (const auto& word : chords.words) {
        verse.chords.emplace_back(word.start, Chord::named(word.text, section["chords"]));
    }
    return verse;
}

/// The notes that one word of a pattern stands for under `chord`.
std::vector<int> pitchesOf(const std::string& word, const Chord& chord, int lowest, const Source& mention) {
    if (word == "x") {
        std::vector<int> pitches;
        for (const int interval : chord.intervals)
            pitches.push_back(foldedAbove(chord.root + interval, lowest));
        // Folding can put a higher chord tone below the root, and the strum follows this order, so
        // sorting makes it run from low to high.
        std::ranges::sort(pitches);
        return pitches;
    }
    constexpr std::string_view kDegrees = "135678";
    // Runs parallel to kDegrees, so the two must change together. The sixth is always 9 semitones;
    // the seventh is 11 if the chord holds that note, otherwise 10.
    const int intervals[] = {
        0, chord.intervals[1], chord.intervals[2], 9, chord.contains(chord.root + 11) ? 11 : 10, kOctave};
    const auto degree = kDegrees.find(word[0]);
    const std::string mark = word.substr(1);
    // At most one mark may follow the degree: "5'" passes, but "5''" and "2" fail.
    if (degree == kDegrees.npos || !(mark.empty() || mark == "'" || mark == ",")) {
        mention.fail("\"" + word + "\" is not a degree of a chord");
    }
    const int shift = mark == "'" ? kOctave : mark == "," ? -kOctave : 0;
    // Only the root is folded, and the degree is stacked on it, so the result can lie well above
    // `lowest`, or below it with a comma. With the root at 48 and a fifth of 7, "5" gives 55 and
    // "5," an octave less.
    return {foldedAbove(chord.root, lowest) + intervals[degree] + shift};
}

// Plays one tune once. The constructor depends on the order of the fields: readForm needs the
// beat, the swing and the bar length, and the mix needs the verses to know its length. The tune
// and the band are held by reference and must outlive it.
class Performance {
public:
    Performance(const Source& source, Band& players)
        : tune(source),
          band(players),
          beatSeconds(60 / tune["tempo"].number()),
          swing(tune["swing"].number(0)),
          ticksPerBar(tune["beats"].integer(4) * kTicksPerBeat),
          verses(readForm()),
          mix(samplesIn(lengthSeconds())) {}

    // Callable only on an rvalue, because finishing moves the mix away and leaves nothing to play
    // into again.
    Stereo play() && {
        for (const Verse& verse : verses) {
            playMelody(verse, verse.entry["lead"], kLead);
            if (verse.entry["double"]) playMelody(verse, verse.entry["double"], kDoubling);
            if (verse.entry["harmony"]) playHarmony(verse, verse.entry["harmony"]);
            playPattern(verse, tune["bass"], kBass);
            for (const Source& part : tune["backing"].items())
                playPattern(verse, part, {.gain = kBackingGain});
            playPercussion(verse);
        }
        return std::move(mix).finish(tune["reverb"].number(0.3));
    }

private:
    struct Player {
        Instrument& instrument;
        int transposition;
    };

    std::vector<Verse> readForm() const {
        // Must precede the parsing and timing below, which use both values. A tempo of 120 gives
        // 0.5 s a beat; a tempo of 6 or less fails, and so does 0, whose quotient is infinite.
        if (!(beatSeconds > 0 && beatSeconds < 10) || ticksPerBar <= 0)
            tune["tempo"].fail("is no playable time");
        std::vector<Verse> form;
        int start = 0;
        for (const Source& entry : tune["form"].items()) {
            form.push_back(readVerse(entry, tune["sections"], ticksPerBar));
            form.back().start = start;
            start += form.back().melody.ticks;
        }
        // An empty form lasts 0 s and fails here too, so lengthSeconds can rely on a last verse.
        if (secondsAt(start) < kShortestTuneSeconds) {
            tune["form"].fail(fmt::format("repeats in less than {} s", kShortestTuneSeconds));
        }
        return form;
    }

    double lengthSeconds() const { return secondsAt(verses.back().start + verses.back().melody.ticks); }

    /// Swing moves the middle of each beat later; at 1 it falls on the last third.
    double secondsAt(int tick) const {
        const int beat = tick / kTicksPerBeat;
        const double part = static_cast<double>(tick % kTicksPerBeat) / kTicksPerBeat;
        // The shift is 0 at both ends of a beat and largest in its middle. At swing 1, a part of
        // 0.5 becomes 0.5 + 0.5 / 3, about 0.67, and a part of 0.25 becomes about 0.33.
        return (beat + part + swing * std::min(part, 1 - part) / 3) * beatSeconds;
    }

    /// "flute", or "flute -1" for an octave lower.
    Player playerOf(const Source& mention) {
        const std::string text = mention.text();
        const auto space = text.find(' ');
        const std::string octaves = space == text.npos ? "+0" : text.substr(space + 1);
        // Exactly a sign and one digit from 0 to 2 pass, so stoi below can neither throw nor see a
        // longer number.
        if (octaves.size() != 2 || (octaves[0] != '+' && octaves[0] != '-') || octaves[1] < '0' ||
            octaves[1] > '2') {
            mention.fail("expected octaves from -2 to +2 after the instrument");
        }
        return {band.find(text.substr(0, space), mention), std::stoi(octaves) * kOctave};
    }

    /// Notes on the beat are a little stronger, and no two are quite alike.
    void sound(Player player, int pitch, int tick, int ticks, Mix::Placing placing, double lateSeconds = 0) {
        // The length is the difference of two swung times, so a note off the beat is stretched or
        // shortened to fit. `lateSeconds` moves the start but not the length.
        const double start = secondsAt(tick);
        // Placing is a copy, so this change stays with the one note. Off the beat the factor falls
        // between 0.828 and 0.936.
        placing.gain *= touch.between(0.92f, 1.04f) * (tick % kTicksPerBeat == 0 ? 1 : 0.9f);
        mix.add(
            player.instrument.note(pitch + player.transposition, (secondsAt(tick + ticks) - start) * kLegato),
            samplesIn(start + lateSeconds), placing);
    }

    void playMelody(const Verse& verse, const Source& mention, Mix::Placing placing) {
        const Player player = playerOf(mention);
        for (const auto& word : verse.melody.words) {
            sound(player, pitchOf(word.text, verse.melodySource), verse.start + word.start, word.ticks,
                  placing);
        }
    }

    /// A second voice on the next note of the chord below the melody; it sits out the passing notes.
    void playHarmony(const Verse& verse, const Source& mention) {
        const Player player = playerOf(mention);
        for (const auto& word : verse.melody.words) {
            const Chord& chord = verse.chordAt(word.start);
            int pitch = pitchOf(word.text, verse.melodySource);
            if (!chord.contains(pitch)) continue;
            // In a chord of 60, 64 and 67, a melody note of 67 gets 64 at once, while 64 tries 61
            // and then takes 60.
            for (pitch -= kSmallestHarmonyInterval; !chord.contains(pitch);) --pitch;
            sound(player, pitch, verse.start + word.start, word.ticks, kHarmony);
        }
    }

    void playPattern(const Verse& verse, const Source& part, Mix::Placing placing) {
        part.allowOnly({"instrument", "from", "pattern", "level", "pan", "in"});
        // A part with "in" plays only in verses of that section; without it, in every verse.
        if (part["in"] && part["in"].text() != verse.entry["play"].text()) return;
        const Player player = playerOf(part["instrument"]);
        const int lowest = pitchOf(part["from"].text(), part["from"]);
        placing.pan = part["pan"].number(0);
        const float gain = placing.gain * part["level"].number(1);
        for (const auto& word :
             Phrase::ofWords(part["pattern"], ticksPerBar).repeatedFor(verse.melody.ticks)) {
            // The chord is looked up where the word starts, so a word held over a change keeps the
            // earlier chord.
            const auto pitches = pitchesOf(word.text, verse.chordAt(word.start), lowest, part["pattern"]);
            // Dividing by the root of the count keeps a chord about as strong as one note: each of
            // three gets 0.58 of the gain. It starts from `gain` each time, so that the words
            // don't compound.
            placing.gain = gain / std::sqrt(static_cast<float>(pitches.size()));
            for (std::size_t i = 0; i < pitches.size(); ++i) {
                sound(player, pitches[i], verse.start + word.start, word.ticks, placing, i * kStrumSeconds);
            }
        }
    }

    /// A drum with a fill plays that in the verse's last bar, in place of its pattern.
    void playPercussion(const Verse& verse) {
        // In a verse of one bar this is 0: a drum with a fill then plays only the fill.
        const int lastBar = verse.melody.ticks - ticksPerBar;
        for (const auto& [name, pattern] : tune["drums"].entries()) {
            playDrum(band.find(name, pattern), pattern, verse.start,
                     tune["fill"][name] ? lastBar : verse.melody.ticks);
        }
        // Goes through the fills themselves, so a drum that has a fill but no pattern is heard
        // here as well.
        for (const auto& [name, pattern] : tune["fill"].entries()) {
            playDrum(band.find(name, pattern), pattern, verse.start + lastBar, ticksPerBar);
        }
        // Sounds at the start of each verse, not only the first.
        if (const Source opening = tune["opening"]) hit(band.find(opening.text(), opening), verse.start, 1);
    }

    void playDrum(Instrument& drum, const Source& pattern, int start, int ticks) {
        for (const auto& word : Phrase::ofLetters(pattern, ticksPerBar).repeatedFor(ticks)) {
            if (word.text != "x" && word.text != "o") pattern.fail("expected x (hard), o (soft) or a dot");
            hit(drum, start + word.start, word.text == "x" ? 1 : 0.45f);
        }
    }

    // Unlike sound, it gives the beat no accent: strength comes from the letter and the random
    // touch, and the pan from the drum itself.
    void hit(Instrument& drum, int tick, float gain) {
        mix.add(drum.note(kDrumPitch, kDrumHeldSeconds), samplesIn(secondsAt(tick)),
                {gain * touch.between(0.88f, 1.04f), drum.pan(), kDrumEcho});
    }

    const Source& tune;
    Band& band;
    double beatSeconds;
    double swing;
    int ticksPerBar;
    std::vector<Verse> verses;
    Mix mix;
    // Starts from the same value for each performance. A part added in the middle shifts the draws
    // of all notes after it.
    Random touch{1};
};

}  // namespace

Stereo playTune(const Source& tune, Band& band) {
    tune.allowOnly({"tempo", "beats", "swing", "reverb", "form", "sections", "bass", "backing", "drums",
                    "fill", "opening"});
    return Performance(tune, band).play();
}

}  // namespace torvixer::content
