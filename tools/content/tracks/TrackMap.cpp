/*
 * Paints a whole track from above onto one canvas, back to front, and cuts the result into JPEG
 * tiles. The painter class fixes the order of the layers: ground, road, flat ribbons and markings,
 * then whatever has height. Neighbouring bends of the road are first merged into curves, which
 * decide where kerbs and turn arrows go. All drawing is in map points on one shared cairo context,
 * and the settings made directly on it, such as the fill rule and the line join, are not put back
 * between steps.
 */
#include "content/tracks/TrackMap.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>

#include "content/kit/Zip.h"
#include "content/tracks/Painter.h"
#include "content/tracks/Track.h"

namespace torvixer::content {
namespace {

// At 0.8 pixels to a point, one tile covers 256 / 0.8 = 320 points of the map.
constexpr int kTilePixels = 256;
constexpr int kTileQuality = 88;

/// Bends that turn the same way with no more straight than this between them read as one curve.
constexpr double kLongestPause = 260;
/// Curves that turn less, in radians, have no kerb.
constexpr double kLeastKerbedTurn = 0.45;
// A kerb starts this far before its curve and ends this far after it.
constexpr double kKerbRunOut = 50;
/// A curve is sharp when it turns at least this much and tightens to this radius.
constexpr double kSharpTurn = 1.2;
// An upper limit, unlike kSharpTurn: a curve whose tightest radius is above it gets no arrow.
constexpr double kSharpRadius = 340;
/// How far before its curve an arrow may lie, best first, and the room it needs ahead and behind.
constexpr std::array kArrowLeads{90.0, 200.0, 0.0};
constexpr double kArrowRoom = 85;

// One or more merged bends. The ends are distances along the road, the turn is the sum of the
// bends' turns in radians without their signs, and the radius is that of the tightest bend.
struct Curve {
    int inside = kRight;
    double from = 0;
    double to = 0;
    double turn = 0;
    double radius = 0;
};

// Walks the bends in road order and either extends the last curve or opens a new one. After a left
// bend that ends at 500, a left bend that starts at 700 joins it, since 700 is not beyond 500 +
// 260; one that starts at 800 opens a new curve.
std::vector<Curve> curvesOf(const Road& road) {
    std::vector<Curve> curves;
    for (const Bend& bend : road.bends()) {
        // The test for an empty list has to come first, because back() must not be called on an
        // empty vector.
        if (curves.empty() || curves.back().inside != bend.inside() ||
            bend.start > curves.back().to + kLongestPause) {
            // The radius is seeded from the bend, since the minimum taken below would stay at the
            // default of 0. The end and the turn are filled in below.
            curves.push_back({.inside = bend.inside(), .from = bend.start, .radius = bend.radius});
        }
        Curve& curve = curves.back();
        curve.to = bend.end();
        // Merged bends add up: turns of 0.7 and 0.6 make 1.3, which passes kSharpTurn although
        // neither bend would alone.
        curve.turn += std::abs(bend.turn);
        curve.radius = std::min(curve.radius, bend.radius);
    }
    return curves;
}

// An arrow needs more than 170 points between itself and the start line, must lie at least 85
// clear of both ends of each surface, and must keep away from the boost pads.
bool hasRoomForArrow(const Track& track, double distance) {
    const auto covers = [&](const Surface& surface) {
        return distance > surface.from - kArrowRoom && distance < surface.to + kArrowRoom;
    };
    // Measured in a straight line from centre to centre: 85 + 120 / 2 = 145 points.
    const auto crowds = [&](const BoostPad& pad) {
        return (pad.centre - track.road.at(distance).centre).length() < kArrowRoom + BoostPad::kLength / 2;
    };
    // The distance is tested first, so a lead that reaches back past the start line is turned down
    // before the road is asked for a place there.
    return distance > 2 * kArrowRoom && std::ranges::none_of(track.surfaces, covers) &&
           std::ranges::none_of(track.pads, crowds);
}

// Keeps references to the canvas, track and location, so all three must outlive it.
class MapPainter {
public:
    MapPainter(Canvas& onCanvas, const Track& ofTrack, const Location& inLocation)
        : canvas(onCanvas), track(ofTrack), location(inLocation), painter(canvas, kMapScale, location) {}

    // Each step covers what earlier ones drew. Ribbons are split by height so that flat ones lie
    // beneath arrows and surfaces, while raised ones cover the flat pieces but stay behind the
    // standing ones.
    void paint(const Scenery& scenery) {
        paintGround(scenery.patches);
        paintRoad();
        paintRibbons([](const RibbonRule& rule) { return rule.height == 0; });
        paintArrows();
        paintStart();
        paintSurfaces();
        paintFlatPieces(scenery.pieces);
        paintRibbons([](const RibbonRule& rule) { return rule.height > 0; });
        paintStandingPieces(scenery.pieces);
    }

private:
    void paintGround(const std::vector<Patch>& patches);
    void paintAlong(const Loop& loop, const std::string& drawing);
    void traceWalls(double outside);
    void paintRoad();
    // A plain function pointer, so a lambda passed here cannot capture anything.
    void paintRibbons(bool (*isWanted)(const RibbonRule&));
    void paintBesideRoad(const RibbonRule& rule, int side, double from, double to);
    void paintArrows();
    void paintStart();
    void paintSurfaces();
    void paintFlatPieces(const std::vector<Piece>& pieces);
    void paintStandingPieces(const std::vector<Piece>& pieces);

    void mark(const std::string& drawing, const Station& place) {
        painter.piece({.drawing = drawing, .position = place.centre, .angle = place.forward.angle()});
    }

    Canvas& canvas;
    const Track& track;
    const Location& location;
    // Must stay below the canvas and location members: it is built from them, and members are
    // initialised in the order of their declaration.
    Painter painter;
};

// A rim is drawn straight after its own patch, so a later patch that overlaps covers both the fill
// and the rim.
void MapPainter::paintGround(const std::vector<Patch>& patches) {
    painter.use(location.ground);
    cairo_paint(canvas.cr());
    for (const Patch& patch : patches) {
        painter.use(patch.rule->fill, patch.angle);
        trace(canvas, patch.outline);
        cairo_fill(canvas.cr());
        if (!patch.rule->rim.empty()) paintAlong(patch.outline, patch.rule->rim);
    }
}

/// The ribbon straddles the loop, with the top of its drawing to the right: inside a clockwise one.
void MapPainter::paintAlong(const Loop& loop, const std::string& drawing) {
    const std::size_t count = loop.size();
    const double halfDepth = location.drawings.cellSize(drawing).height / 2;
    std::vector<Rung> rungs;
    // Goes round once and repeats the first point to close the ribbon: four points give the
    // indices 4 to 8, that is points 0, 1, 2, 3, 0. Starting at count keeps index - 1 from
    // wrapping below zero.
    for (std::size_t index = count; index <= 2 * count; ++index) {
        // The direction at a point is taken from its two neighbours, so the ribbon turns evenly
        // through a corner.
        const MapPoint across =
            (loop[(index + 1) % count] - loop[(index - 1) % count]).unit().right() * halfDepth;
        rungs.push_back({loop[index % count] + across, loop[index % count] - across});
    }
    painter.ribbon(drawing, rungs);
}

// Leaves both walls in the current path without painting. With the even-odd rule a fill then
// covers just the ring between them, whichever way each loop runs. A negative distance moves both
// edges in towards the road.
void MapPainter::traceWalls(double outside) {
    cairo_set_fill_rule(canvas.cr(), CAIRO_FILL_RULE_EVEN_ODD);
    for (const int side : {kLeft, kRight}) trace(canvas, simplified(track.road.wall(side, outside), 0.25));
}

void MapPainter::paintRoad() {
    cairo_set_line_join(canvas.cr(), CAIRO_LINE_JOIN_ROUND);
    for (const Band& band : location.bands) {
        painter.use(band.fill);
        traceWalls(0);
        // Keeps the path, which the stroke below needs again.
        cairo_fill_preserve(canvas.cr());
        // The stroke is centred on the wall, so a reach of 30 needs a width of 60 to extend 30
        // points outwards. Bands are painted in list order, so a wide one has to come before a
        // narrower one.
        cairo_set_line_width(canvas.cr(), 2 * band.reach);
        cairo_stroke(canvas.cr());
    }
    painter.use(location.road);
    // With a positive verge the road stops short of the walls, and the bands stay visible in the
    // strip between.
    traceWalls(-location.verge);
    cairo_fill(canvas.cr());
}

void MapPainter::paintRibbons(bool (*isWanted)(const RibbonRule&)) {
    for (const RibbonRule& rule : location.ribbons) {
        if (!isWanted(rule)) continue;
        if (rule.path == RibbonRule::Path::Centre) {
            paintAlong(track.road.centreLine(), rule.drawing);
        } else if (rule.path == RibbonRule::Path::RacingLine) {
            paintAlong(smoothed(smoothed(track.playerLine)), rule.drawing);
        } else if (rule.path == RibbonRule::Path::Kerb) {
            for (const Curve& curve : curvesOf(track.road)) {
                if (curve.turn < kLeastKerbedTurn) continue;
                // For a curve close to the start line these ends can fall below zero or beyond the
                // lap, so this relies on Road::between to take such distances.
                paintBesideRoad(rule, curve.inside, curve.from - kKerbRunOut, curve.to + kKerbRunOut);
            }
        } else {
            for (const int side : {kLeft, kRight}) paintBesideRoad(rule, side, 0, track.road.length());
        }
    }
}

void MapPainter::paintBesideRoad(const RibbonRule& rule, int side, double from, double to) {
    // Wall ribbons are measured from the wall, others from the edge of the road, which lies a
    // verge further in. With an offset of 0, a verge of 20 and a drawing 12 high, a kerb runs from
    // -20 to -8, measured outwards from the wall.
    const double top = rule.offset - (rule.path == RibbonRule::Path::Wall ? 0 : location.verge);
    const double bottom = top + location.drawings.cellSize(rule.drawing).height;
    std::vector<Rung> rungs;
    for (const Station& station : track.road.between(from, to)) {
        rungs.push_back({station.wall(side, top), station.wall(side, bottom)});
    }
    painter.ribbon(rule.drawing, rungs, rule.height);
}

void MapPainter::paintArrows() {
    for (const Curve& curve : curvesOf(track.road)) {
        if (curve.turn < kSharpTurn || curve.radius > kSharpRadius) continue;
        // The first lead with room wins. For a curve that starts at 220, the leads 90 and 200 give
        // 130 and 20, both too near the start line, so the arrow goes at 220 itself if nothing is
        // in its way. Without any room the curve has no arrow.
        const auto lead = std::ranges::find_if(
            kArrowLeads, [&](double candidate) { return hasRoomForArrow(track, curve.from - candidate); });
        if (lead == kArrowLeads.end()) continue;
        mark(curve.inside == kLeft ? "arrow-left" : "arrow-right", track.road.at(curve.from - *lead));
    }
}

void MapPainter::paintStart() {
    for (const Station& slot : track.grid) mark("grid-slot", slot);

    const Station line = track.road.at(0);
    // Half the drawing lies ahead of distance 0 and half behind, so the line is centred on it.
    const MapPoint halfDepth = line.forward * (location.drawings.cellSize("finish").height / 2);
    std::vector<Rung> rungs;
    for (const int side : {kLeft, kRight})
        rungs.push_back({line.wall(side) + halfDepth, line.wall(side) - halfDepth});
    painter.ribbon("finish", rungs);
}

void MapPainter::paintSurfaces() {
    for (const Surface& surface : track.surfaces) {
        std::vector<Rung> rungs;
        for (const Station& station : track.road.between(surface.from, surface.to)) {
            rungs.push_back({station.wall(kLeft), station.wall(kRight)});
        }
        painter.ribbon(surface.drawing, rungs);
    }
    // Pads come after the surfaces so that they stay visible where the two overlap.
    for (const BoostPad& pad : track.pads) mark("boost", {pad.centre, pad.forward});
}

void MapPainter::paintFlatPieces(const std::vector<Piece>& pieces) {
    for (const Piece& piece : pieces) {
        // A pass of its own, so that no underlay covers a neighbouring piece. It includes the
        // underlays of standing pieces, which are themselves drawn much later.
        if (!piece.under.empty()) painter.piece({piece.under, piece.scale, piece.position, piece.angle});
    }
    for (const Piece& piece : pieces) {
        if (piece.height == 0) painter.piece(piece);
    }
}

/// The sheet's sharper copies cover most of these. The game culls those by their centres and a few at a
/// time, so without a copy in the tiles they would pop into view.
void MapPainter::paintStandingPieces(const std::vector<Piece>& pieces) {
    for (const Piece& piece : pieces) {
        if (piece.height == 0) continue;
        painter.shadowOf(piece);
        painter.piece(piece);
    }
}

}  // namespace

Canvas paintMap(const Track& track, const Location& location, const Scenery& scenery) {
    // Rounded rather than cut off, because 0.8 has no exact binary form and the product could land
    // just below a whole number.
    const int side = static_cast<int>(std::lround(kMapSize * kMapScale));
    Canvas map(side, side, kMapScale);
    MapPainter(map, track, location).paint(scenery);
    return map;
}

Bytes tileArchive(const Canvas& map, const std::string& artworkName) {
    Zip archive;
    // Rows and columns count from 0 at the top left. The integer division yields whole tiles only,
    // so a remainder at the right or bottom edge gets no tile.
    for (int row = 0; row < map.height() / kTilePixels; ++row) {
        for (int column = 0; column < map.width() / kTilePixels; ++column) {
            const Canvas tile =
                map.cropped({column * kTilePixels, row * kTilePixels, kTilePixels, kTilePixels});
            archive.add(fmt::format("{}_r{}_c{}.jpg", artworkName, row, column), tile.jpeg(kTileQuality));
        }
    }
    return archive.bytes();
}

}  // namespace torvixer::content
