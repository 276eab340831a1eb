#pragma once

#include "engine/scene/Geometry.h"

namespace torvixer {

class Node;

/// Menu layouts are drawn in these units, with the origin at the bottom left.
constexpr Size kDesignSize{800, 480};
constexpr Point kDesignCentre{kDesignSize.width / 2, kDesignSize.height / 2};
/// The layouts of the developer screens.
constexpr Size kSmallDesignSize{480, 320};

/// Scales a layer so that `design` fills the window's height, and centres it.
void fitToWindowHeight(Node& layer, Size design);
/// The same for a menu layout, except that a narrow window crops at most 40 units at each side.
void fitDesignArea(Node& layer);

/// The nearest position that falls on whole window points when it is drawn at `scale`.
Point snapped(Point position, float scale);
/// Snaps a node's position, for the scale of all its ancestors.
void fixPositionForNode(Node& node);

}  // namespace torvixer
