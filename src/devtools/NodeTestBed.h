#pragma once

#include "engine/scene/Layer.h"
#include "race/world/TrackLine.h"

namespace torvixer {

/// Tries out a long line of track nodes. The circle under the finger is green while it lies in front of the
/// blue node, and red otherwise.
class NodeTestBed : public Layer {
public:
    bool init() override;
    void update(float dt) override;
    void touchesBegan(Touches touches) override { testPoint = touches.front().position; }
    void touchesMoved(Touches touches) override { testPoint = touches.front().position; }
    void touchesEnded(Touches touches) override { testPoint = touches.front().position; }

protected:
    void draw(Renderer& renderer, const Transform& toWindow) override;

private:
    void buildWave();

    TrackLine line;
    TrackNode* referenceNode = nullptr;
    Point testPoint;
    bool isInFront = false;
};

}  // namespace torvixer
