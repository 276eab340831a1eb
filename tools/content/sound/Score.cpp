/*
 * Parses the text of tunes: phrases become words with a start and a length in ticks, and notes and
 * chords become semitone numbers. Note and chord names share one reader for the letter and its
 * sharp or flat, and what it leaves over is the octave or the kind of chord.
 */
#include "content/sound/Score.h"

#include <fmt/core.h>

#include <algorithm>
#include <cctype>
#include <map>
#include <optional>
#include <sstream>

namespace torvixer::content {

namespace {

const std::map<std::string, std::vector<int>> kChordKinds = {
    {"", {0, 4, 7}},      {"m", {0, 3, 7}},      {"6", {0, 4, 7, 9}},
    {"7", {0, 4, 7, 10}}, {"m7", {0, 3, 7, 10}}, {"maj7", {0, 4, 7, 11}},
    {"dim", {0, 3, 6}},   {"sus2", {0, 2, 7}},   {"sus4", {0, 5, 7}},
};

/// Takes a letter and its sharp or flat off the front of `text`; gives the semitones above C.
std::optional<int> takeNoteName(std::string& text) {
    // The position of a letter is its distance from C in semitones, with gaps for the black keys:
    // d is 2, f is 5. An empty text yields the terminating null, which is not found.
    constexpr std::string_view kKeys = "c d ef g a b";
    const auto key = kKeys.find(static_cast<char>(std::tolower(text[0])));
    if (key == kKeys.npos) return std::nullopt;
    const int shift = text[1] == '#' ? 1 : text[1] == 'b' ? -1 : 0;
    text.erase(0, shift == 0 ? 1 : 2);
    return static_cast<int>(key) + shift;
}

// Token decides how a bar is split: std::string reads words between spaces, char reads single
// characters and skips spaces.
template <typename Token>
Phrase readPhrase(const Source& source, int ticksPerBar) {
    Phrase phrase;
    std::istringstream bars(source.text());
    for (std::string bar; std::getline(bars, bar, '|');) {
        std::vector<std::string> words;
        std::istringstream tokens(bar);
        for (Token token; tokens >> token;) words.push_back(std::string() + token);
        // Words must fit whole ticks: a bar of 48 takes 4 words of 12, but not 5. The test for an
        // empty bar comes first, to avoid a remainder by zero.
        if (words.empty() || ticksPerBar % words.size() != 0) {
            source.fail(
                fmt::format("bar {} cannot be divided by {}", phrase.ticks / ticksPerBar + 1, words.size()));
        }
        const int ticks = ticksPerBar / static_cast<int>(words.size());
        for (const std::string& word : words) {
            // A hold may reach back over a bar line, and after a rest it lengthens the rest.
            if (word == "-" && !phrase.words.empty()) {
                phrase.words.back().ticks += ticks;
            } else {
                phrase.words.push_back({word, phrase.ticks, ticks});
            }
            phrase.ticks += ticks;
        }
    }
    // Rests go only now, because a later "-" must find them; their time stays counted in
    // phrase.ticks.
    std::erase_if(phrase.words, [](const Phrase::Word& word) { return word.text == "."; });
    if (phrase.words.empty()) source.fail("is empty");
    return phrase;
}

}  // namespace

Phrase Phrase::ofWords(const Source& source, int ticksPerBar) {
    return readPhrase<std::string>(source, ticksPerBar);
}

Phrase Phrase::ofLetters(const Source& source, int ticksPerBar) {
    return readPhrase<char>(source, ticksPerBar);
}

std::vector<Phrase::Word> Phrase::repeatedFor(int totalTicks) const {
    std::vector<Word> all;
    // This ends only if ticks is above 0. A word that starts in time keeps its full length, even
    // past totalTicks.
    for (int start = 0; start < totalTicks; start += ticks) {
        for (const Word& word : words) {
            if (start + word.start < totalTicks) all.push_back({word.text, start + word.start, word.ticks});
        }
    }
    return all;
}

int pitchOf(const std::string& note, const Source& mention) {
    std::string octave = note;
    const auto name = takeNoteName(octave);
    if (!name || octave.size() != 1 || octave[0] < '1' || octave[0] > '7') {
        mention.fail("\"" + note + "\" is not a note");
    }
    return *name + kOctave * (octave[0] - '0' + 1);
}

int foldedAbove(int pitch, int lowest) {
    // The remainder of a negative number is negative in C++, hence the second one: pitch 50 from
    // 60 up gives -10, then 2, so 62.
    return lowest + ((pitch - lowest) % kOctave + kOctave) % kOctave;
}

Chord Chord::named(const std::string& name, const Source& mention) {
    std::string kind = name;
    const auto root = takeNoteName(kind);
    if (!root || !kChordKinds.contains(kind)) mention.fail("\"" + name + "\" is not a chord");
    return {*root, kChordKinds.at(kind)};
}

bool Chord::contains(int pitch) const {
    // Any octave will do: 64 over root 0 folds to 4, the third of a major chord.
    return std::ranges::count(intervals, foldedAbove(pitch - root, 0)) > 0;
}

}  // namespace torvixer::content
