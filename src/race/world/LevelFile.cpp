/*
 * Turns the text of a downloaded level into driving lines and static bodies. Numbers that are not
 * finite are sifted out before they reach Box2D, point by point for a line but as a whole for a
 * solid. Nothing is kept between calls, so hasDrivingLines parses both lines in full and throws
 * them away.
 */
#include "race/world/LevelFile.h"

#include <algorithm>

#include "engine/io/Notation.h"
#include "engine/io/PropertyList.h"
#include "race/world/Bodies.h"

namespace torvixer {
namespace {

constexpr float kSmallestTrack = 200;  // points, across or down

// Measures the box round the nodes. One side has to exceed the limit: a line from x 0 to 200 is
// refused, one to 201 passes however flat it is.
bool spansATrack(TrackLine& line) {
    if (line.empty()) return false;
    Point low = line.first()->position();
    Point high = low;
    for (const TrackNode* node = line.first(); node; node = node->nextNode()) {
        low = {std::min(low.x, node->x()), std::min(low.y, node->y())};
        high = {std::max(high.x, node->x()), std::max(high.y, node->y())};
    }
    return high.x - low.x > kSmallestTrack || high.y - low.y > kSmallestTrack;
}

}  // namespace

TrackLine parseNodesString(std::string_view text) {
    TrackLine line;
    for (const std::string_view piece : split(text, "|")) {
        const Point point = parsePoint(piece);
        // A bad point is dropped and its neighbours are joined directly.
        if (!holdsNonFiniteNumber(piece) && isUsablePoint(point)) line.append(point.x, -point.y);
    }
    if (!spansATrack(line)) return {};
    return line;
}

b2Body* parseSolidWithDict(b2World& world, const PropertyList& solid) {
    const std::string& frame = solid["frame"].text();
    const std::string& rotation = solid["rotation"].text();
    // A circle is skipped for a bad rotation too, although it makes no use of it.
    if (holdsNonFiniteNumber(frame) || holdsNonFiniteNumber(rotation)) return nullptr;

    const std::string& type = solid["type"].text();
    if (type.starts_with("circ")) return createB2CircBodyWithCGRect(world, parseRect(frame));
    if (type.starts_with("edge"))
        return createB2EdgeWithCGRect(world, parseRect(frame), parseFloat(rotation));
    return createB2BoxWithCGRect(world, parseRect(frame), parseFloat(rotation));
}

bool hasDrivingLines(const PropertyList& level) {
    return !parseNodesString(level["nodes"].text()).empty() &&
           !parseNodesString(level["nodes2"].text()).empty();
}

}  // namespace torvixer
