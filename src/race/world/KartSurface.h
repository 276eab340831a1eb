#pragma once

#include "race/world/WorldObject.h"

namespace torvixer {

/// A patch of ground that karts drive over. A kart keeps the grip of the last one that it stayed on.
class KartSurface : public WorldObject {
public:
    static constexpr float DEFAULT_FRICTION = 0.8f;

    Type type() const override { return Type::Surface; }

    const char* const name;
    const float friction;
    bool isSloped = false;
    bool isBoost = false;

protected:
    KartSurface(const char* name, float friction) : name(name), friction(friction) {}
};

struct SurfaceBoost : KartSurface {
    SurfaceBoost() : KartSurface("boost", 1) { isBoost = true; }
};

struct SurfaceCarpet : KartSurface {
    SurfaceCarpet() : KartSurface("carpet", 1) {}
};

struct SurfaceGravel : KartSurface {
    SurfaceGravel() : KartSurface("gravel", 0.9f) {}
};

struct SurfaceSloped : KartSurface {
    SurfaceSloped() : KartSurface("ramp", DEFAULT_FRICTION) { isSloped = true; }
};

struct SurfaceStone : KartSurface {
    SurfaceStone() : KartSurface("stone", 0.7f) {}
};

struct SurfaceWood : KartSurface {
    SurfaceWood() : KartSurface("wood", 0.8f) {}
};

}  // namespace torvixer
