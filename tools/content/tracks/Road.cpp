/*
 * Turns a closed polygon of corners into a road of straights and arcs, addressed by distance from
 * the finish line. Reading the corners gives each bend its direction and turn; measuring then
 * gives each its start and the lap its length, and no place can be looked up before both are done.
 * Cross-sections, walls and the centre line share one lookup, which wraps the distance, finds the
 * bend that answers for it and blends the width separately.
 */
#include "content/tracks/Road.h"

#include <fmt/core.h>

#include <algorithm>

namespace torvixer::content {
namespace {

constexpr double kStationSpacing = 10;
constexpr double kSlightestTurn = 0.01;
/// The straight that the grid needs behind the finish line, and the first nodes beyond it.
constexpr double kGridRoom = 480;
constexpr double kRunOutRoom = 140;

MapPoint positionOf(const Source& corner) {
    return {corner.at(0).number(), corner.at(1).number()};
}

/// The road `distance` after the start of the bend; outside the arc it runs straight on.
Station stationOn(const Bend& bend, double distance) {
    // What lies outside the arc becomes a signed remainder along the tangent. On an arc 200 long,
    // a distance of 250 gives 200 on the arc and 50 beyond it; -30 gives 0 and 30 back.
    const double onArc = std::clamp(distance, 0.0, bend.end() - bend.start);
    // Negative for a left bend, which puts the pivot on the left and makes the angle below fall
    // instead of rise.
    const double toPivot = bend.inside() * bend.radius;
    const MapPoint pivot = bend.corner - bend.in * bend.reach() + bend.in.right() * toPivot;
    const MapPoint forward = MapPoint::towards(bend.in.angle() + onArc / toPivot);
    return {pivot - forward.right() * toPivot + forward * (distance - onArc), forward};
}

}  // namespace

Road::Road(const Source& track) {
    readCorners(track);
    measure();
}

void Road::readCorners(const Source& track) {
    const std::vector<Source> corners = track["corners"].items();
    const std::size_t count = corners.size();
    if (count < 3) track["corners"].fail("a track needs at least three corners");
    for (std::size_t index = 0; index < count; ++index) {
        const Source& source = corners[index];
        const MapPoint corner = positionOf(source);
        const MapPoint in = (corner - positionOf(corners[(index + count - 1) % count])).unit();
        const MapPoint out = positionOf(corners[(index + 1) % count]) - corner;
        const double turn = std::atan2(in.cross(out), in.dot(out));
        // Negated so that a turn that is not a number fails too.
        if (!(std::abs(turn) >= kSlightestTurn)) source.fail("the road does not turn at this corner");
        const double width = source.at(3).number(track["width"].number());
        allBends.push_back({source, corner, source.at(2).number(), width, in, turn});
    }
}

double Road::straightBefore(std::size_t index) const {
    const Bend& bend = allBends[index];
    const Bend& before = allBends[(index + allBends.size() - 1) % allBends.size()];
    const double apart = (bend.corner - before.corner).length();
    if (apart + 1 < before.reach() + bend.reach()) {
        bend.source.fail(
            fmt::format("the corner is {:.0f} from the one before it, but their bends take "
                        "{:.0f} + {:.0f}: move them apart or use smaller radii",
                        apart, before.reach(), bend.reach()));
    }
    // The check above forgives one point, so this may be slightly negative; zero keeps a bend from
    // starting before the last one ends.
    return std::max(0.0, apart - before.reach() - bend.reach());
}

void Road::measure() {
    const double homeStraight = straightBefore(0);
    const double spare = homeStraight - kGridRoom - kRunOutRoom;
    if (spare < 0) {
        allBends[0].source.fail(
            fmt::format("the grid needs a straight of {} before the first corner, not {:.0f}",
                        kGridRoom + kRunOutRoom, homeStraight));
    }
    // Two thirds of the spare room go beyond the line, the rest behind the grid. A home straight
    // of 920 has 300 to spare: the first bend starts at 340 and 580 stay behind the line.
    allBends[0].start = kRunOutRoom + spare * 2 / 3;
    for (std::size_t index = 1; index < allBends.size(); ++index) {
        allBends[index].start = allBends[index - 1].end() + straightBefore(index);
    }
    lapLength = allBends.back().end() + homeStraight - allBends[0].start;
}

Station Road::at(double distance) const {
    // Rounding down wraps negative distances as well: -230 on a lap of 8000 becomes 7770.
    distance -= lapLength * std::floor(distance / lapLength);
    // The search stops short of the last bend, which is then the answer for everything past the
    // other ends, the straight up to the finish line included.
    const Bend& bend = *std::find_if(allBends.begin(), allBends.end() - 1,
                                     [&](const Bend& candidate) { return distance <= candidate.end(); });
    Station station = stationOn(bend, distance - bend.start);
    station.halfWidth = widthAt(distance) / 2;
    return station;
}

/// Eases from the width at one apex to that at the next, so that the walls have no corner.
double Road::widthAt(double distance) const {
    // Before the first apex the width still eases from the last bend. A lap more puts the distance
    // past that bend's apex, and also ensures that the search below stops.
    if (distance < allBends[0].apex()) distance += lapLength;
    std::size_t index = allBends.size() - 1;
    while (allBends[index].apex() > distance) --index;
    const Bend& from = allBends[index];
    const Bend& to = allBends[(index + 1) % allBends.size()];
    // The remainder handles the pair that spans the finish line: from an apex at 7500 to one at
    // 400 on a lap of 8000 is 900.
    const double share = (distance - from.apex()) / std::fmod(to.apex() - from.apex() + lapLength, lapLength);
    return std::lerp(from.width, to.width, share * share * (3 - 2 * share));
}

std::vector<Station> Road::between(double from, double to) const {
    // Rounding up shortens the steps to fit: 95 points take 10 steps of 9.5. `to` must lie beyond
    // `from`, or there is no step to divide by.
    const int steps = static_cast<int>(std::ceil((to - from) / kStationSpacing));
    std::vector<Station> stations;
    for (int step = 0; step <= steps; ++step) stations.push_back(at(from + (to - from) * step / steps));
    return stations;
}

double Road::distanceOf(const Source& place) const {
    const double value = place.number();
    if (value < 1 || value >= allBends.size() + 1) {
        place.fail(fmt::format("the corners are numbered from 1 to {}", allBends.size()));
    }
    const auto number = static_cast<std::size_t>(value);
    const Bend& bend = allBends[number - 1];
    const Bend& next = allBends[number % allBends.size()];
    // The bend after the last corner is the first one, a lap later, so the result may exceed the
    // lap; at() wraps it.
    const double lap = number == allBends.size() ? lapLength : 0;
    const double share = value - number;
    if (share < 0.25) return std::lerp(bend.apex(), bend.end(), share * 4);
    if (share < 0.75) return std::lerp(bend.end(), lap + next.start, share * 2 - 0.5);
    return lap + std::lerp(next.start, next.apex(), share * 4 - 3);
}

Loop Road::centreLine() const {
    Loop points;
    for (const Station& station : between(0, lapLength)) points.push_back(station.centre);
    // The station at the full lap wraps to the one at 0, and a loop must not hold its first point
    // twice.
    points.pop_back();
    return points;
}

Loop Road::wall(int side, double outside) const {
    Loop points;
    for (const Station& station : between(0, lapLength)) points.push_back(station.wall(side, outside));
    points.pop_back();
    return points;
}

}  // namespace torvixer::content
