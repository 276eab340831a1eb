/*
 * Picks the class for each object of a level by its type name, and passes race steps on to the
 * sprite of a movable one.
 */
#include "race/world/WorldObject.h"

#include "race/world/ArtworkSprite.h"
#include "race/world/KartSurface.h"

namespace torvixer {
namespace {

// These are matched against the level's data, so changing one turns the objects that use it into
// plain obstacles. They differ from KartSurface::name: "surface_slope" makes the surface called
// "ramp".
constexpr std::string_view SURFACE_BOOST = "surface_boost";
constexpr std::string_view SURFACE_CARPET = "surface_carpet";
constexpr std::string_view SURFACE_GRAVEL = "surface_gravel";
constexpr std::string_view SURFACE_SLOPE = "surface_slope";
constexpr std::string_view SURFACE_STONE = "surface_stone";
constexpr std::string_view SURFACE_WOOD = "surface_wood";
constexpr std::string_view DYNAMIC = "dynamic";

}  // namespace

// The whole name must match, case included; no error is reported for an unknown one.
std::unique_ptr<WorldObject> WorldObject::ofLevelType(std::string_view typeName) {
    if (typeName == SURFACE_BOOST) return std::make_unique<SurfaceBoost>();
    if (typeName == SURFACE_CARPET) return std::make_unique<SurfaceCarpet>();
    if (typeName == SURFACE_GRAVEL) return std::make_unique<SurfaceGravel>();
    if (typeName == SURFACE_SLOPE) return std::make_unique<SurfaceSloped>();
    if (typeName == SURFACE_STONE) return std::make_unique<SurfaceStone>();
    if (typeName == SURFACE_WOOD) return std::make_unique<SurfaceWood>();
    if (typeName == DYNAMIC) return std::make_unique<DynamicWorldObject>();
    return std::make_unique<WorldObject>();
}

void DynamicWorldObject::update(float dt) {
    // The sprite is null until someone sets it.
    if (sprite) sprite->update(dt);
}

}  // namespace torvixer
