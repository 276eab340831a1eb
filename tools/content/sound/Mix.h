#pragma once

#include "content/sound/Signal.h"

namespace torvixer::content {

/// A stereo loop that is being put together. Whatever rings on past its end, reverberation included,
/// is heard at its start, so the join cannot be told from any other moment.
class Mix {
public:
    struct Placing {
        float gain = 1;
        float pan = 0;   ///< From -1 (left) to 1.
        float echo = 1;  ///< The share that reaches the reverberation.
    };

    explicit Mix(std::size_t samples) : dry{Signal(samples), Signal(samples)}, echoed(samples) {}

    void add(const Signal& sound, std::size_t start, Placing placing);
    /// Adds the room, and brings the loop to the loudness that all music has.
    Stereo finish(float reverb) &&;

private:
    Stereo dry;
    Signal echoed;
};

}  // namespace torvixer::content
