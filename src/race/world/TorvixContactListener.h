#pragma once

#include <box2d/b2_world_callbacks.h>

#include <vector>

#include "race/world/WorldObject.h"

namespace torvixer {

/// Keeps the contacts that are touching now, in the order they began. The world must not change while it
/// steps, so the game's objects hear of them only afterwards.
class TorvixContactListener : public b2ContactListener {
public:
    TorvixContactListener();

    void BeginContact(b2Contact* contact) override;
    void EndContact(b2Contact* contact) override;

    /// Hands every contact to the world objects of its two bodies: once as new, then once a step while it
    /// lasts.
    void resolveCollisions();

private:
    std::vector<MyContact> _contacts;
};

}  // namespace torvixer
