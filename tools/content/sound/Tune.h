#pragma once

#include "content/sound/Instrument.h"

namespace torvixer::content {

/// Plays a tune once through, as a loop: its sections in the order of its form, each with its melody, and
/// with a bass, a backing and drums that follow their patterns. docs/sound.md describes the notation.
Stereo playTune(const Source& tune, Band& band);

}  // namespace torvixer::content
