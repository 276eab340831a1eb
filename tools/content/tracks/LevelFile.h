#pragma once

#include <string>

namespace torvixer::content {

class Sheet;
struct Location;
struct Scenery;
struct Track;

/// The dictionary from which the race builds a track, as a property list.
std::string levelFile(const Track& track, const Scenery& scenery, const std::string& artworkName);

/// These add the frames that level files name: of standing pieces, and of a loose prop.
void addSceneryFrames(Sheet& sheet, const Location& location, int scale);
void addLooseFrame(Sheet& sheet, const Location& location, const std::string& drawing, int scale);

}  // namespace torvixer::content
