#pragma once

#include "content/kit/Canvas.h"

namespace torvixer::content {

struct Location;
struct Scenery;
struct Track;

/// Pixels to a point in a track's tiles.
inline constexpr double kMapScale = 0.8;

/// The whole track from above, with all that never moves. Drawing on it goes on in points.
Canvas paintMap(const Track& track, const Location& location, const Scenery& scenery);

/// The archive of the map's tiles, whose names begin with `artworkName`.
Bytes tileArchive(const Canvas& map, const std::string& artworkName);

}  // namespace torvixer::content
