/*
 * Moves the picture to its body while that is awake; the first update places it even if asleep.
 */
#include "race/world/ArtworkSprite.h"

#include <box2d/b2_body.h>

#include "race/world/Box2DUtil.h"

namespace torvixer {

void ArtworkSprite::update(float /*dt*/) {
    if (!body || (!body->IsAwake() && !_firstUpdate)) return;
    _firstUpdate = false;
    setPosition(Box2DUtil::toPoints(body->GetPosition()) + offset);
}

}  // namespace torvixer
