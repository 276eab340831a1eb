#pragma once

#include <string>
#include <vector>

#include "content/tracks/Location.h"
#include "content/tracks/Polyline.h"

namespace torvixer::content {

struct Track;

struct Patch {
    const PatchRule* rule = nullptr;
    MapPoint centre;
    double radius = 0;
    double angle = 0;
    Loop outline;  ///< Clockwise.
};

/// One drawing, set down on the map.
struct Piece {
    std::string drawing;
    double scale = 1;
    MapPoint position;
    double angle = 0;
    double height = 0;
    std::string under;
    /// Stands up and comes from a location's rule, so the artwork sheet has it.
    bool inSheet = false;
};

/// What stands around one track, placed by its location's rules. The camera shows only a few hundred points
/// beyond the walls, so everything is placed by its distance from them.
struct Scenery {
    /// The same seed gives the same scenery.
    Scenery(const Track& track, const Location& location, const std::string& seed);

    std::vector<Patch> patches;
    std::vector<Piece> pieces;  ///< Lowest first.
};

}  // namespace torvixer::content
