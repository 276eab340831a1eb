#pragma once

#include <memory>

#include "engine/scene/Node.h"

class b2World;

namespace torvixer {

/// Holds the physics world of a race, and draws its shapes over the track when LevelUtil::DEBUG_DRAW is on.
class Box2DView : public Node {
public:
    Box2DView();
    ~Box2DView() override;

    b2World& getWorld() const { return *_world; }

private:
    void draw(Renderer& renderer, const Transform& toWindow) override;

    std::unique_ptr<b2World> _world;
};

}  // namespace torvixer
