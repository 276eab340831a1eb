#pragma once

#include <map>
#include <string>
#include <vector>

#include "content/kit/Source.h"
#include "content/kit/Svg.h"

namespace torvixer::content {

/// The drawings that a location can use, by id: its own, and the common ones that it does not replace.
/// One unit is one point.
///
/// A piece is as large as its ink. A pattern or ribbon NAME repeats, and holds a rectangle "NAME-cell"
/// that marks one repeat; ink that crosses the cell's edge comes back in on the other side.
class Drawings {
public:
    /// Earlier files win.
    explicit Drawings(std::vector<Svg> svgFiles) : files(std::move(svgFiles)) {}

    /// The id that `name` holds, once it is known to exist.
    std::string checked(const Source& name) const;

    Size pieceSize(const std::string& id) const { return areaOf(id).size(); }
    /// With `margin` clear points on every side. It has `resolution` times the pixels that it has at 1
    /// each way, however its sides round.
    Canvas piece(const std::string& id, double scale, double margin, int resolution = 1) const;

    Size cellSize(const std::string& id) const { return areaOf(id + "-cell").size(); }
    /// One cell, which repeats both ways.
    Canvas pattern(const std::string& id, double scale) const;
    /// One cell, which repeats from left to right, with `margin` more points above and below it.
    Canvas ribbon(const std::string& id, double scale, double margin) const;

private:
    const Svg& fileOf(const std::string& id) const;
    Rect areaOf(const std::string& id) const;
    Canvas repeated(const std::string& id, double scale, double margin, int rows) const;

    std::vector<Svg> files;
    mutable std::map<std::string, Rect> areas;
};

}  // namespace torvixer::content
