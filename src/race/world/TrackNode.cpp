/*
 * Links the points of a line and works out its geometry on demand. A node caches what depends on
 * itself and its two neighbours, while the totals of the line sit in one object that its nodes
 * share. Changing a link through setNext or setPrevious clears both, and the next question
 * computes the value again. Positions never change, so links are the only thing that can make a
 * value stale.
 */
#include "race/world/TrackNode.h"

#include <fmt/core.h>

#include <cmath>

#include "race/world/MathUtil.h"

namespace torvixer {
namespace {

constexpr int kLookUpLimit = 1024;  // nodes

// NaN marks a missing value, so a result that is itself NaN, such as nextAngle at the last node,
// is computed again at every call.
template <class Compute>
float cached(float& value, Compute compute) {
    if (std::isnan(value)) value = compute();
    return value;
}

}  // namespace

TrackNodeSharedData::~TrackNodeSharedData() {
    fmt::print("TrackNodeSharedData::TrackNodeSharedData() destroy\n");
}

TrackNode::~TrackNode() {
    fmt::print("TrackNode::~TrackNode() destroy\n");
}

// Resumes from the remembered node and walks on, so nodes put in front of it later are still
// found.
TrackNode* TrackNode::first() {
    if (!_cache.first) _cache.first = this;
    while (_cache.first->_previous) _cache.first = _cache.first->_previous;
    return _cache.first;
}

TrackNode* TrackNode::last() {
    TrackNode* node = this;
    while (node->_next) node = node->_next;
    return node;
}

// Passing false for `link` keeps setNext and setPrevious from calling each other for ever. Only
// `node` itself takes over the shared totals, which suits LineOf, where an appended node has no
// successors yet.
TrackNode* TrackNode::setNext(TrackNode* node, bool link) {
    _next = node;
    invalidate();
    if (!node) return nullptr;
    node->setShared(shared());
    if (link) node->setPrevious(this, false);
    return node;
}

TrackNode* TrackNode::setPrevious(TrackNode* node, bool link) {
    _previous = node;
    invalidate();
    if (node && link) node->setNext(this, false);
    return node;
}

void TrackNode::destroy(bool wholeLine) {
    if (!wholeLine) return unlink();
    for (TrackNode* node = first(); node;) {
        // Read before unlink clears it.
        TrackNode* const next = node->_next;
        if (node == this) fmt::print("found self\n");
        node->unlink();
        node = next;
    }
    fmt::print("end destroy\n");
}

void TrackNode::unlink() {
    _previous = _next = nullptr;
    invalidate();
}

const std::shared_ptr<TrackNodeSharedData>& TrackNode::shared() {
    if (!_shared) _shared = std::make_shared<TrackNodeSharedData>();
    return _shared;
}

void TrackNode::invalidate() {
    _cache = {};
    if (_shared) _shared->invalidate();
}

float TrackNode::distanceToNextSquared() {
    return cached(_cache.distanceToNextSquared, [this] {
        const Point segment = _next ? _next->_position - _position : Point{};
        return segment.x * segment.x + segment.y * segment.y;
    });
}

float TrackNode::distanceToNext() {
    return cached(_cache.distanceToNext, [this] { return std::sqrt(distanceToNextSquared()); });
}

float TrackNode::getDistanceToPoint(Point point) const {
    return MathUtil::distanceBetweenPoints(_position, point);
}

// Adds the segments behind this node and then those from it onwards, so none counts twice. The
// line is open: (0,0), (3,4), (3,10) gives 5 + 6 = 11, without the way back to the start.
float TrackNode::getTotalDistance() {
    if (std::isnan(shared()->totalDistance())) {
        float total = 0;
        for (TrackNode* node = _previous; node; node = node->_previous) total += node->distanceToNext();
        for (TrackNode* node = this; node; node = node->_next) total += node->distanceToNext();
        _shared->setTotalDistance(total);
    }
    return _shared->totalDistance();
}

int TrackNode::getTotalNodes() {
    if (shared()->totalNodes() < 0) {
        int total = 0;
        for (TrackNode* node = first(); node; node = node->_next) ++total;
        _shared->setTotalNodes(total);
    }
    return _shared->totalNodes();
}

// With x as the first argument of atan2, a next node straight to the right gives a quarter turn
// and one straight up gives 0.
float TrackNode::radiansToNext() {
    return cached(_cache.radiansToNext,
                  [this] { return _next ? std::atan2(_next->x() - x(), _next->y() - y()) : 0.f; });
}

// Both headings lie within half a turn of 0, so their difference is less than or equal to one
// whole turn and a single wrap is enough.
float TrackNode::radianRateOfChange() {
    return cached(_cache.radianRateOfChange, [this] {
        return _previous && _next ? MathUtil::wrapOnce(radiansToNext() - _previous->radiansToNext()) : 0.f;
    });
}

float TrackNode::angleTo(const TrackNode* other) const {
    return other ? std::atan2(other->y() - y(), other->x() - x()) : kNotComputed;
}

float TrackNode::nextAngle() {
    return cached(_cache.nextAngle, [this] { return angleTo(_next); });
}

float TrackNode::previousAngle() {
    return cached(_cache.previousAngle, [this] { return angleTo(_previous); });
}

// At an inner node this is the direction of the segment that leaves, not a mean, expressed near
// that of the segment that arrives. It may therefore pass half a turn: 3.0 followed by -3.0 gives
// about 3.28. The last node takes the arriving direction, and a lone node 0.
float TrackNode::angle() {
    return cached(_cache.angle, [this] {
        if (_previous && _next) return MathUtil::radianAverage(_previous->nextAngle(), nextAngle());
        if (_next) return nextAngle();
        return _previous ? _previous->nextAngle() : 0.f;
    });
}

// Lies one point to the right of the driving direction; isPointInFront relies on that side for its
// sign.
Point TrackNode::front() {
    if (std::isnan(_cache.front.x)) _cache.front = _position + MathUtil::unitVector(angle() - kQuarterTurn);
    return _cache.front;
}

// Compares the two halves of a cross product. For a node at (0,0) heading along +x, front is
// (0,-1); the point (1,0) gives 0 > -1 and is in front, while (0,5) gives 0 > 0 and is not.
bool TrackNode::isPointInFront(Point point) {
    const Point across = front();
    return (point.y - y()) * (across.x - point.x) > (point.x - x()) * (across.y - point.y);
}

// With segments of 5 and 6, a distance of 8 uses up the first and ends halfway along the second.
// The last node's segment is 0 long, so a lap jumps to the first node without counting the gap.
Point TrackNode::positionAhead(float distance) {
    float covered = 0;
    TrackNode* node = this;
    // Bounds the walk, which would never end on a line whose segments are all 0 long.
    for (int visited = 0; visited < kLookUpLimit; ++visited) {
        const float segment = node->distanceToNext();
        if (distance <= covered + segment) {
            // Avoids dividing by 0, and at the last node also a null _next.
            if (segment == 0) return node->_position;
            return node->_position +
                   (node->_next->_position - node->_position) * ((distance - covered) / segment);
        }
        covered += segment;
        node = node->nextOrFirst();
    }
    fmt::print("TrackNode::positionAhead: hit lookup limit \n");
    return {};
}

}  // namespace torvixer
