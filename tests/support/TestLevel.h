#pragma once

#include <string>
#include <vector>

#include "engine/scene/Geometry.h"

namespace torvixer {

/// A level file without pictures, put together in code. Positions are level points, y up.
struct TestLevel {
    /// The circuit's lower straight runs along this y towards +x, and its finish line crosses it at this x.
    static constexpr Point kFinishLine{2000, -2600};

    /// A walled oval of about 5,100 points, driven counter-clockwise, with a grid of six.
    static TestLevel circuit();
    /// The same lines and grid with no walls.
    static TestLevel openGround();

    /// The entries of `solids` and `objects`. A shape's x and y are its centre.
    static std::string solid(const std::string& type, Rect shape, float rotation = 0);
    static std::string object(const std::string& type, const std::vector<std::string>& solids,
                              const std::string& artworkName = {}, Point artworkPosition = {});

    /// Writes the level into the writable folder, as the only track of its location, and makes it the current
    /// one.
    void install(const std::string& trackId = "at1") const;

    std::string nodes;
    std::string nodes2;
    std::vector<Point> grid;
    std::vector<std::string> solids;
    std::vector<std::string> objects;
};

}  // namespace torvixer
