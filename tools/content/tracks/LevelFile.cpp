/*
 * Writes a finished track as the property list that describes a level, and fills sprite sheets
 * with the frames which that list names. The two halves meet only in the frame names, so both
 * build them with the same helpers. Track geometry has y downwards: the point lists keep it, while
 * frames and start positions pass through inScene, which flips it. Each world object joins a type,
 * an artwork and a list of solids, any of which may have nothing to show or to hit.
 */
#include "content/tracks/LevelFile.h"

#include <fmt/core.h>

#include <algorithm>
#include <set>

#include "content/kit/Plist.h"
#include "content/kit/Sheet.h"
#include "content/tracks/Scenery.h"
#include "content/tracks/Track.h"

namespace torvixer::content {
namespace {

/// The race checks 50 sprites a step against its view. With more than this, a loose prop could be on
/// screen before its turn comes.
constexpr std::size_t kMostSprites = 450;
constexpr double kSurfaceBoxLength = 40;
constexpr int kMapLinePoints = 60;
constexpr double kFrameMargin = 2;
constexpr double kLooseShadowLength = 3;

// A drawing "tree" at scale 0.75 becomes "tree_75". Scales are told apart only to the hundredth.
std::string frameName(const std::string& drawing, double scale) {
    return fmt::format("{}_{}", drawing, std::lround(scale * 100));
}

std::string looseFrameName(const std::string& drawing) {
    return drawing + "_loose";
}

double degrees(double radians) {
    return radians * 180 / kHalfTurn;
}

/// Unlike the lines, everything else in a level has y upwards.
Point inScene(MapPoint point) {
    return {static_cast<float>(point.x), static_cast<float>(-point.y)};
}

// The x and y of the result are the centre, not a corner, for solids and artwork alike.
Rect frameAt(MapPoint centre, double width, double height) {
    const Point origin = inScene(centre);
    return {origin.x, origin.y, static_cast<float>(width), static_cast<float>(height)};
}

std::string pointList(const Loop& line) {
    std::string text;
    for (const MapPoint point : line) {
        // Gives text such as {1.00,2.00}|{3.00,4.00}; the doubled braces in the format stand for
        // literal ones.
        text += fmt::format("{}{{{:.2f},{:.2f}}}", text.empty() ? "" : "|", point.x, point.y);
    }
    return text;
}

// The angle is negated because flipping y reverses the sense of a turn.
Plist solid(const char* type, Rect frame, MapPoint direction) {
    return Plist::dict().set("type", type).set("frame", frame).set("rotation", -degrees(direction.angle()));
}

Plist artwork(const std::string& name, MapPoint position, double angle) {
    return Plist::dict()
        .set("name", name)
        .set("frame", frameAt(position, 0, 0))
        .set("rotation", degrees(angle));
}

Plist worldObject(const std::string& type, Plist itsArtwork, Plist solids) {
    return Plist::dict()
        .set("type", type)
        .set("artwork", std::move(itsArtwork))
        .set("solids", std::move(solids));
}

Plist wallSolids(const Track& track) {
    Plist solids = Plist::array();
    for (const Loop& wall : track.walls) {
        for (std::size_t index = 0; index < wall.size(); ++index) {
            // The remainder joins the last point to the first, so that the wall closes. Each edge
            // is centred on the middle of its span, with the span's length as its width and no
            // height.
            const MapPoint span = wall[(index + 1) % wall.size()] - wall[index];
            solids.add(solid("edge", frameAt(wall[index] + span * 0.5, span.length(), 0), span));
        }
    }
    return solids;
}

/// Each box is as long as its stretch of the outer wall, so that a bend leaves no wedge between two.
Plist surfaceObject(const Road& road, const Surface& surface) {
    // Truncation makes boxes at least 40 long: a stretch of 130 gets three of about 43. One
    // shorter than 40 still gets a single box.
    const int count = std::max(1, static_cast<int>((surface.to - surface.from) / kSurfaceBoxLength));
    const double step = (surface.to - surface.from) / count;
    Plist boxes = Plist::array();
    for (int index = 0; index < count; ++index) {
        const double from = surface.from + index * step;
        const auto wallLength = [&](int side) {
            return (road.at(from + step).wall(side) - road.at(from).wall(side)).length();
        };
        const Station middle = road.at(from + step / 2);
        // In a bend the two walls differ in length, and the longer one decides. The boxes may then
        // overlap on the inner side.
        const double length = std::max(wallLength(kLeft), wallLength(kRight));
        boxes.add(solid("box", frameAt(middle.centre, length, 2 * middle.halfWidth), middle.forward));
    }
    return worldObject("surface_" + surface.kind, artwork("", {}, 0), std::move(boxes));
}

Plist padObject(const BoostPad& pad) {
    const Plist box = solid("box", frameAt(pad.centre, BoostPad::kLength, BoostPad::kWidth), pad.forward);
    return worldObject("surface_boost", artwork("", {}, 0), Plist::array().add(box));
}

Plist looseObject(const LooseProp& prop) {
    const double diameter = 2 * LooseProp::kRadius;
    return worldObject(
        "dynamic", artwork(looseFrameName(prop.drawing), prop.position, 0),
        Plist::array().add(solid("circle", frameAt(prop.position, diameter, diameter), {1, 0})));
}

/// The pieces that gain most from being sharp, in their order of drawing: those near the road, and the tall
/// ones, which are large.
std::vector<const Piece*> piecesForSprites(const Track& track, const Scenery& scenery) {
    std::vector<std::pair<double, const Piece*>> byDistance;
    for (const Piece& piece : scenery.pieces) {
        // The lowest key wins a place. A piece of height 30 at clearance 100 gets -20, and so goes
        // ahead of a flat one at clearance 0.
        if (piece.inSheet)
            byDistance.emplace_back(track.clearance(piece.position) - 4 * piece.height, &piece);
    }
    std::ranges::sort(byDistance);
    // Loose props use up part of the same limit and are never dropped, so scenery gets what they
    // leave. The subtraction is unsigned, which requires that there be no more than kMostSprites
    // of them.
    byDistance.resize(std::min(byDistance.size(), kMostSprites - track.looseProps.size()));
    std::vector<const Piece*> pieces;
    pieces.reserve(byDistance.size());
    for (const auto& [distance, piece] : byDistance) pieces.push_back(piece);
    // The pointers lead into one vector, so sorting them by address restores the order of
    // scenery.pieces, which is the order of drawing.
    std::ranges::sort(pieces);
    return pieces;
}

Plist worldObjects(const Track& track, const Scenery& scenery) {
    Plist objects = Plist::array();
    for (const Surface& surface : track.surfaces) objects.add(surfaceObject(track.road, surface));
    for (const BoostPad& pad : track.pads) objects.add(padObject(pad));
    for (const LooseProp& prop : track.looseProps) objects.add(looseObject(prop));
    for (const Piece* piece : piecesForSprites(track, scenery)) {
        const std::string frame = frameName(piece->drawing, piece->scale);
        objects.add(worldObject("scenery", artwork(frame, piece->position, piece->angle), Plist::array()));
    }
    return objects;
}

}  // namespace

std::string levelFile(const Track& track, const Scenery& scenery, const std::string& artworkName) {
    Plist grid = Plist::array();
    // Only the centre of a grid slot is written, without its direction.
    for (const Station& slot : track.grid) grid.add(Plist::dict().set("center", inScene(slot.centre)));
    return Plist::dict()
        .set("artwork_name", artworkName)
        .set("nodes", pointList(track.playerLine))
        .set("nodes2", pointList(track.computerLine))
        .set("nodes_map", pointList(resampled(track.road.centreLine(), kMapLinePoints)))
        .set("start_positions", std::move(grid))
        .set("solids", wallSolids(track))
        .set("world_objects", worldObjects(track, scenery))
        .xml();
}

void addSceneryFrames(Sheet& sheet, const Location& location, int scale) {
    // A set, because several rules may share a drawing and scale, and the sheet needs that frame
    // once.
    std::set<std::pair<std::string, double>> frames;
    for (const SceneryRule& rule : location.scenery) {
        // Flat scenery gets no frame, so a piece marked inSheet must come from a rule with a
        // height.
        if (rule.height == 0) continue;
        for (const std::string& drawing : rule.drawings) {
            for (const double pieceScale : rule.scales) frames.emplace(drawing, pieceScale);
        }
    }
    for (const auto& [drawing, pieceScale] : frames) {
        sheet.add(frameName(drawing, pieceScale) + ".png",
                  location.drawings.piece(drawing, pieceScale, kFrameMargin, scale));
    }
}

/// It moves, so its shadow is part of its frame.
void addLooseFrame(Sheet& sheet, const Location& location, const std::string& drawing, int scale) {
    // The margin is three times the shadow's offset. The frame is no larger than the picture, so
    // whatever is pushed past its right and lower edges is lost, and the margin keeps the shadow
    // clear of them.
    const Canvas picture = location.drawings.piece(drawing, 1, 3 * kLooseShadowLength, scale);
    const double shift = kLooseShadowLength * scale;
    Canvas frame(picture.width(), picture.height());
    // The shadow goes first, so that the prop covers it.
    frame.draw(picture.shadow(location.shadow, shift / 2), shift, shift);
    frame.draw(picture);
    sheet.add(looseFrameName(drawing) + ".png", frame);
}

}  // namespace torvixer::content
