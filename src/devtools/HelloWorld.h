#pragma once

#include "engine/scene/Layer.h"

namespace torvixer {

/// Tries out drawing: colour layers, a turned and translucent picture, Japanese text and a kart. Its button
/// leads to an empty menu screen.
class HelloWorld : public Layer {
public:
    bool init() override;

private:
    void addButton();
    void addPicture();
    void addKart();
};

}  // namespace torvixer
