/*
 * Sizes each layer to the window once, at construction, with its centre as pivot.
 */
#include "engine/scene/Layer.h"

#include "engine/scene/Director.h"

namespace torvixer {

Layer::Layer() {
    placeByCorner();
    setAnchor({0.5f, 0.5f});
    setSize(Director::shared().windowSize());
}

}  // namespace torvixer
