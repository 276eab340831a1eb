/*
 * Builds what a race needs from a track's source: a checked road, its walls, the two driving
 * lines, the grid and the things on the road. The road must exist first, since everything else is
 * measured along it or against its walls. The lines come before the pads and loose props, which
 * take the side that the player's line leaves free. Surfaces and ramps go through one routine that
 * keeps them apart and off the grid.
 */
#include "content/tracks/Track.h"

#include <fmt/core.h>

#include <algorithm>

#include "content/tracks/RacingLine.h"
#include "content/tracks/RoadRules.h"

namespace torvixer::content {
namespace {

constexpr double kWallTolerance = 1;
constexpr double kLeastLineClearance = 60;
constexpr double kLineClearance = 66;
/// Computer drivers aim wide of their line in bends.
constexpr double kComputerSwing = 70;

constexpr int kGridSlots = 6;
constexpr double kPoleDistance = 88;
constexpr double kSlotSpacing = 59;
constexpr double kSlotOffset = 58;
constexpr double kGridLength = kPoleDistance + kGridSlots * kSlotSpacing;

constexpr std::array kSurfaceKinds{"gravel", "stone", "wood", "carpet"};
constexpr double kRampLength = 160;
constexpr double kGripStripLength = 60;
constexpr double kPadMargin = 40;
constexpr double kLooseMargin = 22;
constexpr double kLooseSpacing = 46;

// Checks the road before it is returned, so that the walls and lines are never derived from one
// that breaks the rules.
Road checkedRoad(const Source& source) {
    source.allowOnly({"width", "corners", "surfaces", "ramps", "pads", "loose", "pieces"});
    Road road(source);
    checkRules(road, source);
    return road;
}

}  // namespace

Track::Track(const Source& trackSource)
    : source(trackSource),
      road(checkedRoad(source)),
      walls{simplified(road.wall(kLeft), kWallTolerance), simplified(road.wall(kRight), kWallTolerance)},
      playerLine(racingLine(road, kLineClearance, 0)),
      computerLine(racingLine(road, kLineClearance, kComputerSwing)) {
    // Pads and loose props read the lines, which the initialisers above have already filled.
    addGrid();
    for (const Source& entry : source["surfaces"].items()) addSurface(entry);
    for (const Source& entry : source["ramps"].items()) addRamp(entry);
    for (const Source& entry : source["pads"].items()) addPad(entry);
    for (const Source& entry : source["loose"].items()) addLooseProps(entry);
}

double Track::clearance(MapPoint point) const {
    const double distance = std::min(distanceTo(walls[0], point), distanceTo(walls[1], point));
    // The walls are two nested loops. A point inside just one of them is on the road and gets a
    // negative distance; inside both it is in the infield, inside neither beyond the outer wall.
    return encloses(walls[0], point) == encloses(walls[1], point) ? distance : -distance;
}

void Track::addGrid() {
    const int poleSide = road.bends().front().inside();
    for (int slot = 0; slot < kGridSlots; ++slot) {
        // Slots count back from the line, and at() wraps the negative distance: the first stands
        // at -88 on the inside of the first bend, the second at -147 on the other side, the sixth
        // at -383.
        Station place = road.at(-kPoleDistance - slot * kSlotSpacing);
        place.centre = place.beside((slot % 2 == 0 ? poleSide : -poleSide) * kSlotOffset);
        grid.push_back(place);
    }
}

void Track::addSurface(const Source& entry) {
    entry.allowOnly({"kind", "drawing", "from", "to"});
    const std::string kind = entry["kind"].text();
    if (!std::ranges::count(kSurfaceKinds, kind))
        entry["kind"].fail("expected gravel, stone, wood or carpet");
    // The kind also names the drawing unless the entry gives another.
    addStretch(entry, {kind, entry["drawing"].text(kind), road.distanceOf(entry["from"]),
                       road.distanceOf(entry["to"])});
}

void Track::addRamp(const Source& entry) {
    entry.allowOnly({"at"});
    const double middle = road.distanceOf(entry["at"]);
    // A ramp is a stretch of its own kind, which addSurface() does not accept from a source.
    addStretch(entry, {"slope", "ramp", middle - kRampLength / 2, middle + kRampLength / 2});
}

/// A kart keeps the grip of the last surface it touched, so each stretch ends in a strip of full grip.
void Track::addStretch(const Source& entry, Surface surface) {
    const Surface strip{"carpet", "grip", surface.to, surface.to + kGripStripLength};
    if (surface.to <= surface.from) entry.fail("the stretch must end after it begins");
    // The grid takes the last 442 points, so on a lap of 8000 the strip must end by 7558 and the
    // stretch itself by 7498.
    if (strip.to > road.length() - kGridLength) entry.fail("the stretch reaches the grid");
    for (const Surface& other : surfaces) {
        // Earlier strips are in the list too, so they are protected like any stretch. A new one
        // from 100 to 300 ends its strip at 360 and overlaps another that begins at 350 by 10.
        const double overlap = std::min(strip.to, other.to) - std::max(surface.from, other.from);
        if (overlap > 0) entry.fail(fmt::format("the stretch overlaps another by {:.0f}", overlap));
    }
    surfaces.push_back(std::move(surface));
    surfaces.push_back(strip);
}

void Track::addPad(const Source& entry) {
    entry.allowOnly({"at", "across"});
    const Station station = road.at(road.distanceOf(entry["at"]));
    // Without a value the pad goes fully to the side away from the player's line, so taking it
    // costs a detour.
    const double across = entry["across"].number(unusedSideAt(station));
    if (std::abs(across) > 1) entry["across"].fail("expected -1 (left) to 1 (right)");
    // Measured to the pad's centre, so at -1 or 1 its edge still keeps the margin from the wall.
    const double room = station.halfWidth - kPadMargin - BoostPad::kWidth / 2;
    pads.push_back({station.beside(across * room), station.forward});
}

void Track::addLooseProps(const Source& entry) {
    entry.allowOnly({"at", "drawing", "count"});
    const double middle = road.distanceOf(entry["at"]);
    // Chosen once at the middle, so that the row does not change sides.
    const int side = unusedSideAt(road.at(middle));
    const int count = entry["count"].integer();
    for (int index = 0; index < count; ++index) {
        // Centres the row on the middle: three props stand at -46, 0 and 46, two at -23 and 23.
        const Station station = road.at(middle + (index - (count - 1) / 2.0) * kLooseSpacing);
        const MapPoint position = station.wall(side, -kLooseMargin);
        // Measured from the prop's edge and to both lines, because the computer's line swings
        // wider than the player's.
        const double room = distanceToLines(position) - LooseProp::kRadius;
        if (room < kLeastLineClearance) {
            entry.fail(fmt::format("the lines must keep {} from every obstacle, not {:.0f}: shorten the row",
                                   kLeastLineClearance, room));
        }
        looseProps.push_back({entry["drawing"].text(), position});
    }
}

int Track::unusedSideAt(const Station& station) const {
    // The wall further from the player's line has the free side; on a tie it is the right.
    const auto roomOn = [&](int side) { return distanceTo(playerLine, station.wall(side)); };
    return roomOn(kLeft) > roomOn(kRight) ? kLeft : kRight;
}

double Track::distanceToLines(MapPoint point) const {
    return std::min(distanceTo(playerLine, point), distanceTo(computerLine, point));
}

}  // namespace torvixer::content
