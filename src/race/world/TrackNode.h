#pragma once

#include <limits>
#include <memory>

#include "engine/scene/Geometry.h"

namespace torvixer {

/// Stands for a cached value that has not been worked out yet.
constexpr float kNotComputed = std::numeric_limits<float>::quiet_NaN();

/// The totals of a line, shared by all its nodes.
class TrackNodeSharedData {
public:
    TrackNodeSharedData() = default;
    TrackNodeSharedData(const TrackNodeSharedData&) = delete;
    TrackNodeSharedData& operator=(const TrackNodeSharedData&) = delete;
    ~TrackNodeSharedData();

    int id() const { return 1; }
    float totalDistance() const { return _totalDistance; }
    int totalNodes() const { return _totalNodes; }
    void setTotalDistance(float distance) { _totalDistance = distance; }
    void setTotalNodes(int count) { _totalNodes = count; }
    void invalidate() {
        _totalDistance = kNotComputed;
        _totalNodes = -1;
    }

private:
    float _totalDistance = kNotComputed;
    int _totalNodes = -1;
};

/// One point of an open, doubly linked line round a track, in level points with y up. Every kart asks for the
/// geometry of the same nodes in every step, so each value is worked out once and kept until a link changes.
/// A node does not own its neighbours; a TrackLine owns them all. Angles are radians.
class TrackNode {
public:
    TrackNode(float x, float y) : _position{x, y} {}
    TrackNode(const TrackNode&) = delete;
    TrackNode& operator=(const TrackNode&) = delete;
    ~TrackNode();

    float x() const { return _position.x; }
    float y() const { return _position.y; }
    Point position() const { return _position; }

    TrackNode* previousNode() const { return _previous; }
    TrackNode* nextNode() const { return _next; }
    /// The next node of a lap: the first one follows the last.
    TrackNode* nextOrFirst() { return _next ? _next : first(); }
    TrackNode* first();
    TrackNode* last();

    /// Both return `node`; `link` also sets its link back to this one.
    TrackNode* setNext(TrackNode* node, bool link = true);
    TrackNode* setPrevious(TrackNode* node, bool link = true);
    /// Unlinks this node, or every node of its line. Frees nothing.
    void destroy(bool wholeLine = false);

    const std::shared_ptr<TrackNodeSharedData>& shared();
    void setShared(std::shared_ptr<TrackNodeSharedData> shared) { _shared = std::move(shared); }
    void invalidate();

    /// Distances are 0 where there is no such neighbour.
    float distanceToNextSquared();
    float distanceToNext();
    float distanceToPreviousSquared() { return _previous ? _previous->distanceToNextSquared() : 0; }
    float distanceToPrevious() { return _previous ? _previous->distanceToNext() : 0; }
    float getDistanceToPoint(Point point) const;
    float getTotalDistance();
    int getTotalNodes();

    /// The compass heading of the segment that leaves this node: from +y, clockwise.
    float radiansToNext();
    /// How far the line turns at this node, positive clockwise; 0 at both ends.
    float radianRateOfChange();
    /// Counter-clockwise from +x; not a number where there is no such neighbour.
    float nextAngle();
    float previousAngle();
    /// The direction of the line here, counter-clockwise from +x.
    float angle();

    /// A second point of the node's crossing line, which runs through it across the track.
    Point front();
    /// Whether the point lies strictly beyond the crossing line.
    bool isPointInFront(Point point);
    Point positionAhead(float distance);

private:
    struct Cache {
        TrackNode* first = nullptr;
        float distanceToNextSquared = kNotComputed;
        float distanceToNext = kNotComputed;
        float radiansToNext = kNotComputed;
        float radianRateOfChange = kNotComputed;
        float previousAngle = kNotComputed;
        float nextAngle = kNotComputed;
        float angle = kNotComputed;
        Point front{kNotComputed, kNotComputed};
    };

    float angleTo(const TrackNode* other) const;
    void unlink();

    Point _position;
    TrackNode* _previous = nullptr;
    TrackNode* _next = nullptr;
    std::shared_ptr<TrackNodeSharedData> _shared;
    Cache _cache;
};

}  // namespace torvixer
