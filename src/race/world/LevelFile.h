#pragma once

#include <string_view>

#include "race/world/TrackLine.h"

class b2Body;
class b2World;

/// The pieces of a level dictionary. Levels are downloaded, so whatever the physics could not hold is
/// skipped.
namespace torvixer {

class PropertyList;

/// A line from points joined by "|", which are stored with y down. Empty when the line is too small to be a
/// track.
TrackLine parseNodesString(std::string_view text);

/// A static body; null for a solid that is skipped.
b2Body* parseSolidWithDict(b2World& world, const PropertyList& solid);

/// Whether the level has the two lines without which there is no race.
bool hasDrivingLines(const PropertyList& level);

}  // namespace torvixer
