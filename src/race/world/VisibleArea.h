#pragma once

#include "engine/scene/Node.h"

namespace torvixer {

/// The part of the level in which things are worth drawing, in level points. Its edges belong to it.
struct VisibleArea {
    float minX = 0;
    float maxX = 0;
    float minY = 0;
    float maxY = 0;

    /// Shows or hides the node by its position alone.
    void optimiseRendering(Node& node) const {
        const Point p = node.position();
        node.setVisible(p.x >= minX && p.x <= maxX && p.y >= minY && p.y <= maxY);
    }
};

}  // namespace torvixer
