#pragma once

#include "content/tracks/Scenery.h"

namespace torvixer::content {

class Random;

/// Spreads the location's patches round the lap. Those with a name keep apart from each other and from the
/// grid, and there are fewer than asked for where they do not fit.
std::vector<Patch> placePatches(const Track& track, const Location& location, Random& random);

}  // namespace torvixer::content
