/*
 * Reads a piece's shape from its source and answers every question about it through distanceTo().
 * That method turns a point into the piece's own axes and hands it to the formula of its shape.
 * Normals come from how the distance changes nearby, and hits from stepping along a ray by the
 * distance still free. `reach` bounds the piece in the model's axes and lets hit() skip or shorten
 * the march.
 */
#include "content/karts/Solid.h"

#include "content/kit/Source.h"

namespace torvixer::content {
namespace {

constexpr float TOUCHING_POINTS = 0.03f;
constexpr int MAX_MARCH_STEPS = 48;
/// Tapered boxes and rods overstate their distance a little.
constexpr float SAFE_STEP_SHARE = 0.9f;

Vec3 vectorOf(const Source& source) {
    const std::vector<double> numbers = source.numbers();
    if (numbers.size() != 3) source.fail("expected [x, y, z]");
    return {static_cast<float>(numbers[0]), static_cast<float>(numbers[1]), static_cast<float>(numbers[2])};
}

float numberOf(const Source& source) {
    return static_cast<float>(source.number(0));
}

// Measures to a box that is smaller by the rounding, then takes the rounding off again. With a
// half size of 5 and a rounding of 1, a point 7 out along one axis is 3 from the inner box and so
// 2 from the surface. Inside, the least negative side decides.
float roundedBoxDistance(Vec3 local, Vec3 half, float rounding) {
    const Vec3 beyond = local.absolute() - half + Vec3{rounding, rounding, rounding};
    return beyond.atLeast({}).length() + std::min(beyond.largest(), 0.0f) - rounding;
}

}  // namespace

Solid::Solid(const Source& source) {
    if (source["rod"]) {
        readRod(source);
    } else if (source["ball"]) {
        shape = Shape::Ball;
        readTurned(source, source["ball"]);
    } else if (source["drum"]) {
        shape = Shape::Drum;
        readTurned(source, source["drum"]);
    } else {
        readTurned(source, source["box"]);
    }
}

void Solid::readRod(const Source& source) {
    source.allowOnly({"rod", "radius", "mirror", "paint"});
    shape = Shape::Rod;
    const Vec3 from = vectorOf(source["rod"].at(0));
    half = (vectorOf(source["rod"].at(1)) - from) * 0.5f;
    // rodDistance() divides by the squared length of `half`.
    if (half.length() == 0) source["rod"].fail("the ends must differ");
    centre = from + half;
    const Point radii = source["radius"].point();
    endRadii = {radii.x, radii.y};
    // The thicker end's radius is added all round, so the box holds the rod whichever end is
    // thicker.
    reach = half.absolute() + Vec3{1, 1, 1} * std::max(radii.x, radii.y);
}

void Solid::readTurned(const Source& source, const Source& size) {
    source.allowOnly(
        {"box", "ball", "drum", "at", "round", "front", "roll", "yaw", "pitch", "mirror", "paint"});
    half = vectorOf(size) * 0.5f;
    // The box and ball formulas divide by these sizes.
    if (half.smallest() <= 0) size.fail("sizes must be above 0");
    centre = vectorOf(source["at"]);
    rounding = numberOf(source["round"]);
    const Point front = source["front"].point({1, 1});
    frontWidth = front.x;
    frontHeight = front.y;
    for (Vec3& axis : axes) {
        // The order matters, since turns do not commute: the pitch comes last and is about the
        // model's x axis, not the piece's own.
        axis = axis.rolled(numberOf(source["roll"])).yawed(numberOf(source["yaw"]));
        axis = axis.pitched(numberOf(source["pitch"]));
    }
    // The upright box around the turned one. A half size of (4, 1, 1) yawed by 90 degrees reaches
    // (1, 4, 1).
    reach = axes[0].absolute() * half.x + axes[1].absolute() * half.y + axes[2].absolute() * half.z;
}

Solid Solid::mirrored() const {
    Solid twin = *this;
    twin.centre.x = -centre.x;
    // Flipping the axes mirrors a rod too, as its `half` is measured along them. `reach` has no
    // sign and stays as it is.
    for (Vec3& axis : twin.axes) axis.x = -axis.x;
    return twin;
}

float Solid::distanceTo(Vec3 point) const {
    const Vec3 offset = point - centre;
    const Vec3 local{offset.dot(axes[0]), offset.dot(axes[1]), offset.dot(axes[2])};
    switch (shape) {
        case Shape::Ball: return ballDistance(local);
        case Shape::Drum: return drumDistance(local);
        case Shape::Rod: return rodDistance(local);
        case Shape::Box: break;
    }
    return boxDistance(local);
}

float Solid::boxDistance(Vec3 local) const {
    // Runs from 0 at the rear to 1 at the front, and the cross-section is blended accordingly.
    const float forward = std::clamp(0.5f + 0.5f * local.y / half.y, 0.0f, 1.0f);
    const Vec3 here = half.towards(half * Vec3{frontWidth, 1, frontHeight}, forward);
    local.z += half.z - here.z;  // The underside stays level.
    // The rounding may not exceed the smallest half size here, or the inner box would have a
    // negative size.
    return roundedBoxDistance(local, here, std::min(rounding, here.smallest()));
}

float Solid::ballDistance(Vec3 local) const {
    const float scaled = (local / half).length();
    // Exact for a sphere: with a radius of 5, a point 7 from the centre gives 1.4 * 0.4 / 0.28 =
    // 2. The lower limit avoids 0 / 0 at the centre, where the result is 0.
    return scaled * (scaled - 1) / std::max((local / (half * half)).length(), 1e-6f);
}

float Solid::drumDistance(Vec3 local) const {
    const float fromAxis = Vec3{0, local.y, local.z}.length();
    // A drum turns about its x axis, so it is measured as a flat shape of width and radius. The
    // third size is made so large that its side is never the nearest.
    return roundedBoxDistance({local.x, fromAxis, 0}, {half.x, half.y, half.largest() + rounding}, rounding);
}

float Solid::rodDistance(Vec3 local) const {
    // From -1 at the first end to 1 at the second. The clamp rounds off the ends, and the radius
    // is blended along the way: 1 and 3 give 2 in the middle.
    const float along = std::clamp(local.dot(half) / half.dot(half), -1.0f, 1.0f);
    return (local - half * along).length() - (endRadii[0] * (1 - along) + endRadii[1] * (1 + along)) / 2;
}

Vec3 Solid::normalAt(Vec3 point) const {
    constexpr float STEP = 0.05f;
    const Vec3 beside{distanceTo(point + Vec3{STEP, 0, 0}), distanceTo(point + Vec3{0, STEP, 0}),
                      distanceTo(point + Vec3{0, 0, STEP})};
    // unit() removes the step length, so the plain differences are enough.
    return (beside - Vec3{1, 1, 1} * distanceTo(point)).unit();
}

std::optional<float> Solid::hit(const Ray& ray) const {
    const Vec3 toCentre = centre - ray.origin;
    const float nearest = toCentre.dot(ray.direction);
    // The ray passes outside the ball around the box. This needs a direction of length 1.
    if (toCentre.dot(toCentre) - nearest * nearest > reach.dot(reach)) return std::nullopt;

    // A direction of 0 along an axis gives infinities, which order as they should.
    const Vec3 first = (toCentre - reach) / ray.direction;
    const Vec3 second = (toCentre + reach) / ray.direction;
    const float exit = first.atLeast(second).smallest();
    // A ray that starts inside the box marches from its origin, and one that starts inside the
    // solid hits at 0. If the box lies behind the origin, `exit` is negative and the loop does not
    // run.
    float travelled = std::max(first.atMost(second).largest(), 0.0f);
    for (int step = 0; step < MAX_MARCH_STEPS && travelled <= exit; ++step) {
        const float distance = distanceTo(ray.at(travelled));
        if (distance < TOUCHING_POINTS) return travelled;
        travelled += distance * SAFE_STEP_SHARE;
    }
    // A ray that grazes the surface may also use up its steps and count as a miss.
    return std::nullopt;
}

}  // namespace torvixer::content
