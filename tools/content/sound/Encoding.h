#pragma once

#include "content/kit/Files.h"
#include "content/sound/Signal.h"

namespace torvixer::content {

/// 16-bit mono.
Bytes wavOf(const Signal& signal);
/// The first frame tells a player how much padding to drop at each end, so the music loops without a gap.
Bytes mp3Of(const Stereo& music);

}  // namespace torvixer::content
