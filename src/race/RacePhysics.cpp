// The physics step, and the objects that the race keeps and steps.

#include <box2d/b2_body.h>
#include <box2d/b2_world.h>
#include <fmt/core.h>

#include <cmath>
#include <utility>

#include "engine/scene/Clock.h"
#include "race/TorvixerEngine.h"
#include "race/world/ArtworkSprite.h"
#include "race/world/Box2DUtil.h"
#include "race/world/Box2DView.h"
#include "race/world/TorvixContactListener.h"

namespace torvixer {
namespace {

constexpr int kSolverIterations = 4;
constexpr int kSettlingSeconds = 60;
constexpr float kSlowPhysicsMs = 2;
/// While the physics is slow, one prop that is out of sight is given up every so many steps.
constexpr unsigned kStepsBetweenCulls = 6;

bool isUnseenMovable(const WorldObject& object) {
    return object.type() == WorldObject::Type::Movable && (!object.sprite || !object.sprite->isVisible());
}

}  // namespace

b2World& TorvixerEngine::world() const {
    return _box2DView->getWorld();
}

/// Lets props that the level placed carelessly come to rest before anything is shown.
void TorvixerEngine::settleTheGrid() {
    // The player's kart is already on the grid here, the computer karts are not. Whole-second
    // steps with a single iteration are coarse but get through a minute in 60 calls.
    for (int second = 0; second < kSettlingSeconds; ++second) world().Step(1, 1, 1);
}

void TorvixerEngine::updateBox2D() {
    const double start = Clock::now();
    world().Step(_physicsStep, kSolverIterations, kSolverIterations);
    // Waits until `Step` has returned, because Box2D locks the world during a step and bodies
    // can't be created or destroyed then.
    _contactListener->resolveCollisions();

    // Rounds down, so a step of 2.9 ms counts as 2 and is not slow; it takes 3 ms.
    const auto wholeMs = static_cast<float>(std::floor((Clock::now() - start) * 1000));
    const auto steps = static_cast<float>(_stepCount);
    // A running mean over the steps so far: a mean of 2 after three steps and a fourth of 6 ms
    // give 3/4 * 2 + 6/4 = 3. `_stepCount` must be at least 1, so it is raised before this runs.
    _averagePhysicsMs = (steps - 1) / steps * _averagePhysicsMs + wholeMs / steps;
    _physicsIsSlow = _averagePhysicsMs > kSlowPhysicsMs && wholeMs > kSlowPhysicsMs;
}

void TorvixerEngine::updateUpdatables(float dt) {
    bool mayCull = _physicsIsSlow && _stepCount % kStepsBetweenCulls == 0;
    for (WorldObject* object : _updateables.entries()) {
        if (!object) continue;
        object->update(dt);
        if (mayCull && isUnseenMovable(*object)) {
            // Frees the object, so it must not be touched after this. The loop skips null entries
            // in the list it is walking, and `compact` tidies the list once the loop is over.
            destroyMovable(object);
            mayCull = false;
        }
    }
    _updateables.compact();
}

void TorvixerEngine::destroyMovable(WorldObject* object) {
    for (b2Body* next = world().GetBodyList(); next;) {
        // Steps on before `DestroyBody` frees the body and its link to the next.
        b2Body* const body = std::exchange(next, next->GetNext());
        if (Box2DUtil::objectOf(body) == object) world().DestroyBody(body);
    }
    if (object->sprite) object->sprite->removeFromParent();
    removeWorldObject(object);
}

void TorvixerEngine::addWorldObject(WorldObject* object) {
    if (!_worldObjects.add(object)) fmt::print("_worldObjects is full\n");
}

void TorvixerEngine::addUpdatable(WorldObject* object) {
    if (!_updateables.add(object)) fmt::print("_updateables is full\n");
}

void TorvixerEngine::addGhostKartWorldObject(GhostKartWorldObject* ghost) {
    if (!_ghostKartWorldObjects.add(ghost)) fmt::print("_ghostKartWorldObjects is full\n");
}

/// Also frees the object.
void TorvixerEngine::removeWorldObject(WorldObject* object) {
    _worldObjects.remove(object);
    _updateables.remove(object);
    std::erase_if(_ownedObjects, [object](const auto& owned) { return owned.get() == object; });
}

}  // namespace torvixer
