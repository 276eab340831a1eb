/*
 * Draws a node as one filled rectangle, reading its size and tint at each draw, so that later
 * changes to either show.
 */
#include "engine/draw/ColorLayer.h"

#include "engine/draw/Renderer.h"

namespace torvixer {

ColorLayer::ColorLayer(Color color, std::uint8_t opacity, Size size) {
    placeByCorner();
    setAnchor({0.5f, 0.5f});
    setSize(size);
    TintedNode::setColor(color);
    TintedNode::setOpacity(opacity);
}

void ColorLayer::draw(Renderer& renderer, const Transform& toWindow) {
    renderer.fillRect({0, 0, size().width, size().height}, toWindow, tint());
}

}  // namespace torvixer
