/*
 * Sets a body's density and links bodies to world objects through Box2D's user data.
 */
#include "race/world/Box2DUtil.h"

#include <box2d/b2_body.h>
#include <box2d/b2_fixture.h>

#include <bit>

namespace torvixer {

void Box2DUtil::changeBodyDensity(b2Body* body, float density) {
    for (b2Fixture* fixture = body->GetFixtureList(); fixture; fixture = fixture->GetNext()) {
        fixture->SetDensity(density);
    }
    // Box2D keeps the old mass after SetDensity() until this call.
    body->ResetMassData();
}

WorldObject* Box2DUtil::objectOf(b2Body* body) {
    // User data that was never set is zero, which reads back as null.
    return std::bit_cast<WorldObject*>(body->GetUserData().pointer);
}

void Box2DUtil::setObject(b2Body* body, WorldObject* object) {
    body->GetUserData().pointer = std::bit_cast<std::uintptr_t>(object);
}

}  // namespace torvixer
