#pragma once

#include <box2d/b2_math.h>

#include "core/state/LevelUtil.h"
#include "engine/scene/Geometry.h"

class b2Body;

namespace torvixer {

class WorldObject;

/// Between the physics world, which measures in metres, and the level.
class Box2DUtil {
public:
    static b2Vec2 toMetres(Point point) {
        return {point.x / LevelUtil::PPM_RATIO, point.y / LevelUtil::PPM_RATIO};
    }
    static Point toPoints(b2Vec2 metres) { return Point{metres.x, metres.y} * LevelUtil::PPM_RATIO; }

    static void changeBodyDensity(b2Body* body, float density);

    /// The world object that a body stands for; null for a wall.
    static WorldObject* objectOf(b2Body* body);
    static void setObject(b2Body* body, WorldObject* object);
};

}  // namespace torvixer
