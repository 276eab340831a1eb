#include "core/ui/DesignArea.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Director.h"

namespace torvixer {
namespace {

void centreInWindow(Node& layer, Size design, float scale) {
    const Size window = Director::shared().windowSize();
    layer.setScale(scale);
    layer.setAnchor({0, 0});
    layer.setPosition({std::round((window.width - design.width * scale) / 2),
                       std::round((window.height - design.height * scale) / 2)});
}

}  // namespace

void fitToWindowHeight(Node& layer, Size design) {
    centreInWindow(layer, design, Director::shared().windowSize().height / design.height);
}

void fitDesignArea(Node& layer) {
    constexpr float kAlwaysVisibleWidth = 720;
    const Size window = Director::shared().windowSize();
    centreInWindow(layer, kDesignSize,
                   std::min(window.width / kAlwaysVisibleWidth, window.height / kDesignSize.height));
}

Point snapped(Point position, float scale) {
    if (scale == 0) return position;
    return {std::round(position.x * scale) / scale, std::round(position.y * scale) / scale};
}

void fixPositionForNode(Node& node) {
    node.setPosition(snapped(node.position(), node.ancestorScale()));
}

}  // namespace torvixer
