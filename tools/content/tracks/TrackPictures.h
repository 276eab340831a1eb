#pragma once

#include "content/kit/Canvas.h"

namespace torvixer::content {

struct Track;

/// The track's outline, for the track select and the race's minimap.
Canvas minimap(const Track& track);

/// The painted map at half size, with what a driver cannot see: walls, lines and the corners' numbers.
Canvas overview(const Track& track, const Canvas& map);

}  // namespace torvixer::content
