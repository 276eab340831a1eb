#pragma once

#include "engine/scene/Node.h"

namespace torvixer {

/// A rectangle of one colour, placed by its bottom-left corner.
class ColorLayer : public TintedNode {
public:
    ColorLayer(Color color, std::uint8_t opacity, Size size);

protected:
    void draw(Renderer& renderer, const Transform& toWindow) override;
};

}  // namespace torvixer
