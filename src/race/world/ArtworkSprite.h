#pragma once

#include "engine/draw/Sprite.h"

class b2Body;

namespace torvixer {

/// The picture of a level object. That of a movable object follows its body, without turning with it.
class ArtworkSprite : public Sprite {
public:
    using Sprite::Sprite;

    /// The movable object calls it every race step.
    void update(float dt) override;

    /// Null for artwork that never moves.
    b2Body* body = nullptr;
    /// From the body to the picture, in points.
    Point offset;

private:
    bool _firstUpdate = true;
};

}  // namespace torvixer
