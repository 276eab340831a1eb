/*
 * Builds the Box2D bodies of a race from rectangles in level points. Each solid is checked,
 * converted to metres and given one fixture by createBody(), and the world owns the result.
 * setUpSurface() and setUpMovable() then turn a finished solid into something else, so they need a
 * body that was really created, not null.
 */
#include "race/world/Bodies.h"

#include <box2d/box2d.h>

#include <cmath>

#include "race/world/Box2DUtil.h"
#include "race/world/MathUtil.h"

namespace torvixer {
namespace {

constexpr float kLargestNumber = 1e6f;
/// Box2D aborts on a polygon whose area rounds to nothing.
constexpr float kSmallestLength = 0.05f;  // points
constexpr float kKartRadius = 24;         // points

constexpr float kMovableLinearDamping = 4;
constexpr float kMovableAngularDamping = 2;
constexpr float kMovableDensity = 0.9f;
constexpr float kKartAngularDamping = 0.4f;

// Two fixtures meet only if each one's mask accepts the other's category. Solids accept
// everything, but surfaces accept karts alone, so a loose prop slides over a surface without a
// contact.
enum Category : uint16 { kSolids = 1, kSurfaces = 2, kKarts = 4, kEverything = 0xFFFF };

b2Filter filter(uint16 category, uint16 touches) {
    b2Filter filter;
    filter.categoryBits = category;
    filter.maskBits = touches;
    return filter;
}

b2Body* createBody(b2World& world, const b2BodyDef& definition, const b2Shape& shape,
                   b2Filter collisions = filter(kSolids, kEverything)) {
    b2FixtureDef fixture;
    fixture.shape = &shape;
    fixture.density = 1;
    fixture.friction = 0.2f;
    fixture.filter = collisions;
    b2Body* const body = world.CreateBody(&definition);
    // Box2D copies the shape into the fixture, so callers may pass a temporary one.
    body->CreateFixture(&fixture);
    return body;
}

b2BodyDef bodyAt(Point position, float rotation = 0) {
    b2BodyDef definition;
    definition.position = Box2DUtil::toMetres(position);
    definition.angle = radians(rotation);
    return definition;
}

b2CircleShape circleOf(float radius) {
    b2CircleShape circle;
    circle.m_radius = radius / LevelUtil::PPM_RATIO;
    return circle;
}

bool isUsableShape(Rect shape, float rotation = 0) {
    // Height is left to the box, the one shape that uses it.
    return isUsablePoint(shape.origin()) && isUsablePoint({shape.width, shape.height}) &&
           isUsableNumber(rotation) && shape.width >= kSmallestLength;
}

}  // namespace

bool isUsableNumber(float value) {
    // NaN fails this comparison as well, and infinity exceeds the limit.
    return std::abs(value) <= kLargestNumber;
}

bool isUsablePoint(Point point) {
    return isUsableNumber(point.x) && isUsableNumber(point.y);
}

b2Body* createB2BoxWithCGRect(b2World& world, Rect shape, float rotation) {
    if (!isUsableShape(shape, rotation) || shape.height < kSmallestLength) return nullptr;
    // SetAsBox() takes half the sides: a 40 by 20 rectangle passes 20 and 10 points, in metres.
    const b2Vec2 half = Box2DUtil::toMetres({shape.width / 2, shape.height / 2});
    b2PolygonShape box;
    box.SetAsBox(half.x, half.y);
    return createBody(world, bodyAt(shape.origin(), rotation), box);
}

b2Body* createB2CircBodyWithCGRect(b2World& world, Rect shape) {
    if (!isUsableShape(shape)) return nullptr;
    return createBody(world, bodyAt(shape.origin()), circleOf(shape.width / 2));
}

b2Body* createB2EdgeWithCGRect(b2World& world, Rect shape, float rotation) {
    if (!isUsableShape(shape, rotation)) return nullptr;
    const b2Vec2 centre = Box2DUtil::toMetres(shape.origin());
    // Runs from the centre to one end, along the rotation. The ends are given in world
    // coordinates, which is why the edge's body sits at the origin without a rotation.
    const b2Vec2 half = Box2DUtil::toMetres(MathUtil::unitVector(radians(rotation)) * (shape.width / 2));
    b2EdgeShape edge;
    edge.SetTwoSided(centre - half, centre + half);
    // Far from the origin, a very short line can round to a single point even though its length
    // passed the check.
    if (edge.m_vertex1 == edge.m_vertex2) return nullptr;
    return createBody(world, bodyAt({}), edge);
}

b2Body* createB2PlayerBody(b2World& world, Point position) {
    b2BodyDef definition = bodyAt(position);
    definition.type = b2_dynamicBody;
    definition.angularDamping = kKartAngularDamping;
    definition.allowSleep = false;
    return createBody(world, definition, circleOf(kKartRadius), filter(kKarts, kSolids | kSurfaces | kKarts));
}

void setUpSurface(b2Body* body) {
    // A sensor reports contacts but exerts no force. The first fixture is the only one, since
    // createBody() adds just one.
    body->GetFixtureList()->SetSensor(true);
    body->GetFixtureList()->SetFilterData(filter(kSurfaces, kKarts));
}

// The filter stays that of a solid, so a prop still collides with walls, karts and other props.
void setUpMovable(b2Body* body) {
    body->SetType(b2_dynamicBody);
    body->SetLinearDamping(kMovableLinearDamping);
    body->SetAngularDamping(kMovableAngularDamping);
    Box2DUtil::changeBodyDensity(body, kMovableDensity);
}

}  // namespace torvixer
