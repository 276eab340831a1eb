#pragma once

#include "engine/scene/Geometry.h"

class b2Body;
class b2World;

/// The shapes of a race. A shape's rectangle is in level points with x and y at its centre; rotations are
/// degrees, counter-clockwise. The solids are static and collide with everything, and each answers null for a
/// shape that the physics cannot hold: one without area, or with a number that is not usable.
namespace torvixer {

/// Finite, and small enough for the physics to multiply.
bool isUsableNumber(float value);
bool isUsablePoint(Point point);

b2Body* createB2BoxWithCGRect(b2World& world, Rect shape, float rotation);
/// The rectangle's width is the diameter.
b2Body* createB2CircBodyWithCGRect(b2World& world, Rect shape);
/// The rectangle's width is the length.
b2Body* createB2EdgeWithCGRect(b2World& world, Rect shape, float rotation);
/// The dynamic circle of a kart, which never sleeps.
b2Body* createB2PlayerBody(b2World& world, Point position);

/// Turns a solid into an area that only karts touch, without being pushed.
void setUpSurface(b2Body* body);
/// Turns a solid into a loose prop.
void setUpMovable(b2Body* body);

}  // namespace torvixer
