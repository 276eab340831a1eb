#pragma once

#include <map>
#include <string>

#include "content/sound/Layer.h"

namespace torvixer::content {

/// Layers that sound together. Every note comes out equally loud, whatever its pitch and its layers, so
/// a tune stays balanced when one instrument takes the place of another.
class Instrument {
public:
    explicit Instrument(const Source& source);

    /// `pitch` is a MIDI note number. Tunes repeat themselves, so each note is worked out once and kept.
    const Signal& note(int pitch, float heldSeconds);
    /// Where a drum stands, from -1 (left) to 1.
    float pan() const { return place; }

private:
    Signal strike(float hz, float heldSeconds) const;
    Signal play(float hz, float heldSeconds) const;

    std::vector<Layer> layers;
    float level;
    float place;
    float rollHz;
    std::map<std::pair<int, std::size_t>, Signal> notes;
};

/// All the instruments and drums, by name.
class Band {
public:
    explicit Band(const Source& source);
    /// `mention` is where the name stands, for the error.
    Instrument& find(const std::string& name, const Source& mention);

private:
    std::map<std::string, Instrument> instruments;
};

}  // namespace torvixer::content
