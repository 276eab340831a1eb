#pragma once

#include <array>
#include <optional>

#include "content/karts/Vec3.h"

namespace torvixer::content {

class Source;

/// One convex, rounded piece of a model. It is known by its distance from any point, which gives
/// ray hits, normals and soft contact shadows for all shapes alike.
class Solid {
public:
    explicit Solid(const Source& source);

    /// Its twin on the kart's other side.
    Solid mirrored() const;

    /// Negative inside. Close to the true distance near the surface.
    float distanceTo(Vec3 point) const;
    Vec3 normalAt(Vec3 point) const;
    /// How far along the ray the surface lies.
    std::optional<float> hit(const Ray& ray) const;
    /// Whether the point lies within `margin` of the box around the solid.
    bool isNear(Vec3 point, float margin) const {
        return ((point - centre).absolute() - reach).largest() <= margin;
    }
    bool mayLieOver(float x, float y) const { return isNear({x, y, centre.z}, 0); }

private:
    enum class Shape { Box, Ball, Drum, Rod };

    void readRod(const Source& source);
    void readTurned(const Source& source, const Source& size);
    float boxDistance(Vec3 local) const;
    float ballDistance(Vec3 local) const;
    float drumDistance(Vec3 local) const;
    float rodDistance(Vec3 local) const;

    Shape shape = Shape::Box;
    Vec3 centre;
    std::array<Vec3, 3> axes{{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}};
    Vec3 half;   ///< Half the size along `axes`; of a rod, the way from its centre to its second end.
    Vec3 reach;  ///< Half the size of the upright box around it.
    float rounding = 0;
    float frontWidth = 1;  ///< Of a box, as a share of the rear's.
    float frontHeight = 1;
    std::array<float, 2> endRadii{};
};

}  // namespace torvixer::content
