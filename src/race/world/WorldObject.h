#pragma once

#include <memory>
#include <string_view>

class b2Body;
class b2Fixture;

namespace torvixer {

class ArtworkSprite;

/// Two fixtures that touch, in the order Box2D reported them.
struct MyContact {
    b2Fixture* fixtureA = nullptr;
    b2Fixture* fixtureB = nullptr;
    /// True until the race has handed the contact out once.
    bool isNew = true;

    bool operator==(const MyContact& other) const {
        return fixtureA == other.fixtureA && fixtureB == other.fixtureB;
    }
};

/// The game's side of a physics body: it knows what kind of thing the body is and reacts to its contacts.
/// This plain kind is an obstacle that ignores them.
class WorldObject {
public:
    enum class Type { Plain, Surface, Kart, Movable };

    virtual ~WorldObject() = default;

    /// The object that a level's type name stands for; an unknown name gives a plain one.
    static std::unique_ptr<WorldObject> ofLevelType(std::string_view typeName);

    /// A contact with a body that has no world object: a wall.
    virtual void handleOtherCollisionWithContact(MyContact /*contact*/) {}
    virtual void handleCollisionWithWorldObject(WorldObject* /*other*/, MyContact /*contact*/) {}
    /// One race step, for objects that the race has registered for it.
    virtual void update(float /*dt*/) {}
    virtual Type type() const { return Type::Plain; }

    /// Belongs to the scene.
    ArtworkSprite* sprite = nullptr;
    /// Belongs to the physics world; the last one made, if the object has several.
    b2Body* body = nullptr;
};

/// A loose prop that karts push around.
class DynamicWorldObject : public WorldObject {
public:
    void update(float dt) override;
    Type type() const override { return Type::Movable; }
};

}  // namespace torvixer
