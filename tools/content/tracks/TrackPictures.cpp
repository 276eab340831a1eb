/*
 * Draws two pictures of a finished track: a small outline with its finish line, and a reduced copy
 * of the painted map with walls, driving lines, loose props and numbered corners on top. The
 * outline is first fitted to the picture, so its widths are in pixels, while the overview's canvas
 * is scaled and everything on it is given in map points.
 */
#include "content/tracks/TrackPictures.h"

#include <fmt/core.h>

#include <algorithm>

#include "content/kit/Fonts.h"
#include "content/tracks/Painter.h"
#include "content/tracks/Track.h"
#include "content/tracks/TrackMap.h"

namespace torvixer::content {
namespace {

/// In pixels, and in the proportions to which the race stretches it.
constexpr int kMinimapWidth = 144;
constexpr int kMinimapHeight = 120;
// Leaves 122 by 98 pixels for the centre line. The widest stroke reaches 6 pixels beyond that
// line, so it stays within the margin.
constexpr double kMinimapMargin = 11;
constexpr double kOverviewScale = 0.4;

constexpr ColorF kInk{0.07f, 0.08f, 0.16f};
constexpr ColorF kPaper{1, 1, 1};
constexpr ColorF kRed{1, 0.25f, 0.2f};
constexpr ColorF kGreen{0.3f, 1, 0.4f};
constexpr ColorF kBlue{0.3f, 0.75f, 1};

void stroke(Canvas& canvas, const Loop& loop, ColorF color, double width) {
    canvas.setColor(color);
    cairo_set_line_width(canvas.cr(), width);
    cairo_set_line_join(canvas.cr(), CAIRO_LINE_JOIN_ROUND);
    trace(canvas, loop);
    cairo_stroke(canvas.cr());
}

void dot(Canvas& canvas, MapPoint centre, double radius, ColorF color) {
    canvas.setColor(color);
    // Without a fresh path, cairo would join the arc by a line to the current point that an
    // earlier label leaves behind.
    cairo_new_path(canvas.cr());
    cairo_arc(canvas.cr(), centre.x, centre.y, radius, 0, kFullTurn);
    cairo_fill(canvas.cr());
}

// Centres the ink itself: the bearing is taken off because ink need not begin at the text's
// origin. The font must already be set on the canvas.
void label(Canvas& canvas, MapPoint centre, const std::string& text) {
    cairo_text_extents_t ink;
    cairo_text_extents(canvas.cr(), text.c_str(), &ink);
    canvas.setColor(kPaper);
    cairo_move_to(canvas.cr(), centre.x - ink.x_bearing - ink.width / 2, centre.y + ink.height / 2);
    cairo_show_text(canvas.cr(), text.c_str());
}

Loop fittedToMinimap(Loop line) {
    const auto [left, right] = std::ranges::minmax(line, {}, &MapPoint::x);
    const auto [top, bottom] = std::ranges::minmax(line, {}, &MapPoint::y);
    // The smaller ratio keeps the proportions. A track 2000 wide and 1000 high gets min(0.061,
    // 0.098) = 0.061 and becomes 122 by 61 pixels. The line must have some extent in both
    // directions.
    const double scale = std::min((kMinimapWidth - 2 * kMinimapMargin) / (right.x - left.x),
                                  (kMinimapHeight - 2 * kMinimapMargin) / (bottom.y - top.y));
    const MapPoint middle{(left.x + right.x) / 2, (top.y + bottom.y) / 2};
    for (MapPoint& point : line)
        point = (point - middle) * scale + MapPoint{kMinimapWidth, kMinimapHeight} * 0.5;
    return line;
}

}  // namespace

Canvas minimap(const Track& track) {
    const Loop line = fittedToMinimap(track.road.centreLine());
    Canvas picture(kMinimapWidth, kMinimapHeight);
    stroke(picture, line, kInk, 12);
    // Leaves (12 - 6.5) / 2 = 2.75 pixels of the dark stroke on either side.
    stroke(picture, line, kPaper, 6.5);

    // Fitting only scales evenly and shifts, so the road's own direction still holds in the
    // picture. The first point of the line is taken to be the start.
    const MapPoint across = track.road.at(0).forward.right() * 6;
    const Loop finishLine{line[0] - across, line[0] + across};
    stroke(picture, finishLine, kInk, 8);
    stroke(picture, finishLine, kRed, 4.5);
    return picture;
}

Canvas overview(const Track& track, const Canvas& map) {
    const int side = static_cast<int>(kMapSize * kOverviewScale);
    Canvas picture(side, side, kOverviewScale);
    {
        const SavedState saved(picture);
        // Turns the map's pixels back into points, 1.25 to a pixel; with the canvas scale of 0.4
        // each is drawn half a pixel wide. The saved state confines this to the map.
        cairo_scale(picture.cr(), 1 / kMapScale, 1 / kMapScale);
        picture.draw(map);
    }
    for (const Loop& wall : track.walls) stroke(picture, wall, kRed, 3);
    stroke(picture, track.computerLine, kBlue, 4);
    // Drawn after the computer's line, so it is the one that shows where both coincide.
    stroke(picture, track.playerLine, kGreen, 4);
    for (const LooseProp& prop : track.looseProps) dot(picture, prop.position, LooseProp::kRadius, kRed);

    useOnlyOurFonts();
    cairo_select_font_face(picture.cr(), "Roboto Condensed", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    cairo_set_font_size(picture.cr(), 70);
    int number = 0;
    // Numbers single bends from 1, not the merged curves that get kerbs and arrows.
    for (const Bend& bend : track.road.bends()) {
        const MapPoint apex = track.road.at(bend.apex()).centre;
        dot(picture, apex, 48, kInk);
        label(picture, apex, std::to_string(++number));
    }
    label(picture, {kMapSize / 2, 100}, fmt::format("A lap is {:.0f} long", track.road.length()));
    return picture;
}

}  // namespace torvixer::content
