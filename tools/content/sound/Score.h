#pragma once

#include <string>
#include <vector>

#include "content/kit/Source.h"

namespace torvixer::content {

/// Time in a tune is counted in ticks, which divide a beat into halves, thirds, quarters and sixths.
constexpr int kTicksPerBeat = 12;
constexpr int kOctave = 12;

/// A line of bars between "|" signs. The words of a bar share its time equally; "-" holds the word before
/// it and "." is a rest.
struct Phrase {
    struct Word {
        std::string text;
        int start;
        int ticks;
    };

    static Phrase ofWords(const Source& source, int ticksPerBar);
    /// Every letter is a word, as drum patterns are written.
    static Phrase ofLetters(const Source& source, int ticksPerBar);
    /// The words again and again, until `totalTicks` are full.
    std::vector<Word> repeatedFor(int totalTicks) const;

    std::vector<Word> words;
    int ticks = 0;
};

/// The MIDI number of a note such as "c4" (60), "f#5" or "bb3". `mention` is where it stands.
int pitchOf(const std::string& note, const Source& mention);
/// The pitch from `lowest` up that has the same name as `pitch`.
int foldedAbove(int pitch, int lowest);

struct Chord {
    /// "C", "F#m", "Bb7", ...
    static Chord named(const std::string& name, const Source& mention);
    bool contains(int pitch) const;

    int root = 0;
    /// Semitones above the root, starting with the root itself, the third and the fifth.
    std::vector<int> intervals;
};

}  // namespace torvixer::content
