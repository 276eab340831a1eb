#pragma once

#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "content/tracks/Scenery.h"

namespace torvixer::content {

/// A line across a ribbon: where the top and the bottom of its cell come to lie.
struct Rung {
    MapPoint top;
    MapPoint bottom;
};

/// Adds the loop to the canvas's path.
void trace(const Canvas& canvas, const Loop& loop);

/// Paints a location's drawings on a map, in points. Shadows fall to the bottom right.
class Painter {
public:
    /// `scale` is the canvas's, in pixels to a point.
    Painter(Canvas& onCanvas, double canvasScale, const Location& ofLocation)
        : canvas(onCanvas), scale(canvasScale), location(ofLocation) {}

    /// Makes the fill the canvas's source.
    void use(const Fill& fill, double angle = 0);
    /// Bends a whole number of the drawing's repeats along the rungs, over a shadow `height` long.
    void ribbon(const std::string& drawing, const std::vector<Rung>& rungs, double height = 0);
    void piece(const Piece& piece);
    void shadowOf(const Piece& piece);

private:
    const Canvas& ribbonPicture(const std::string& drawing, double height);
    const Canvas& piecePicture(const std::string& drawing, double pieceScale, double height);
    void bend(const Canvas& picture, Size cell, const std::vector<Rung>& rungs, MapPoint shift);
    void stamp(const Canvas& picture, MapPoint position, double angle);

    Canvas& canvas;
    double scale;
    const Location& location;
    std::map<std::string, Canvas> patterns;
    /// By drawing, scale and height. A picture with a height is a shadow.
    std::map<std::pair<std::string, double>, Canvas> ribbons;
    std::map<std::tuple<std::string, double, double>, Canvas> pieces;
};

}  // namespace torvixer::content
