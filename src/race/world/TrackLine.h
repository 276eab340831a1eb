#pragma once

#include <deque>

#include "race/world/TrackNode.h"

namespace torvixer {

/// Owns the nodes of one line and links them as they are appended. The nodes never move in memory, not even
/// when the line is handed to another owner.
template <class NodeType>
class LineOf {
public:
    template <class... Values>
    NodeType& append(Values... values) {
        NodeType* const previous = last();
        NodeType& node = _nodes.emplace_back(values...);
        if (previous) previous->setNext(&node);
        return node;
    }

    bool empty() const { return _nodes.empty(); }
    /// Null for an empty line.
    NodeType* first() { return empty() ? nullptr : &_nodes.front(); }
    NodeType* last() { return empty() ? nullptr : &_nodes.back(); }

private:
    std::deque<NodeType> _nodes;
};

using TrackLine = LineOf<TrackNode>;

/// Where a kart was in one step of a recorded lap, and which way it faced.
class GhostNode : public TrackNode {
public:
    GhostNode(float x, float y, float rotation) : TrackNode(x, y), _rotation(rotation) {}

    /// Degrees, counter-clockwise from +x.
    float rotation() const { return _rotation; }

private:
    float _rotation;
};

using GhostPath = LineOf<GhostNode>;

}  // namespace torvixer
