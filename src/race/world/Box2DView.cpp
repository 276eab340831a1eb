/*
 * Owns the physics world and, in debug mode, draws its shapes. draw() lends the world a
 * short-lived DebugDrawer, and Box2D calls that back for each shape with corners in metres. The
 * drawer turns these into level points and passes them to the renderer, treating circles as
 * polygons so that both take the same path.
 */
#include "race/world/Box2DView.h"

#include <box2d/b2_draw.h>
#include <box2d/b2_world.h>
#include <fmt/core.h>

#include <algorithm>
#include <array>

#include "engine/draw/Renderer.h"
#include "race/world/Box2DUtil.h"
#include "race/world/MathUtil.h"

namespace torvixer {
namespace {

constexpr int kCircleCorners = 16;

/// Draws each shape as a translucent area with an outline, in level points.
class DebugDrawer : public b2Draw {
public:
    DebugDrawer(Renderer& renderer, const Transform& toWindow) : _renderer(renderer), _toWindow(toWindow) {
        // Shapes alone are requested, so joints, bounding boxes and centres of mass stay out of
        // the picture. The empty overrides below exist because b2Draw declares them pure virtual.
        SetFlags(e_shapeBit);
    }

    void DrawSegment(const b2Vec2& from, const b2Vec2& to, const b2Color& colour) override {
        _renderer.drawLine(Box2DUtil::toPoints(from), Box2DUtil::toPoints(to), _toWindow,
                           {colour.r, colour.g, colour.b});
    }

    void DrawPolygon(const b2Vec2* corners, int32 count, const b2Color& colour) override {
        for (int corner = 0; corner < count; ++corner) {
            // The remainder closes the outline: with four corners, corner 3 joins corner 0.
            DrawSegment(corners[corner], corners[(corner + 1) % count], colour);
        }
    }

    void DrawSolidPolygon(const b2Vec2* corners, int32 count, const b2Color& colour) override {
        // Large enough for a Box2D polygon or a rounded circle, whichever has more corners; count
        // must not exceed it.
        std::array<Point, std::max(kCircleCorners, b2_maxPolygonVertices)> points;
        std::transform(corners, corners + count, points.begin(), Box2DUtil::toPoints);
        _renderer.fillConvex(std::span(points).first(count), _toWindow,
                             {colour.r / 2, colour.g / 2, colour.b / 2, 0.5f});
        // Drawn after the fill, so that the outline lies on top in full colour.
        DrawPolygon(corners, count, colour);
    }

    void DrawCircle(const b2Vec2& centre, float radius, const b2Color& colour) override {
        // The temporary array lives until the call returns, so the pointer into it stays valid.
        DrawPolygon(circle(centre, radius).data(), kCircleCorners, colour);
    }

    void DrawSolidCircle(const b2Vec2& centre, float radius, const b2Vec2& axis,
                         const b2Color& colour) override {
        DrawSolidPolygon(circle(centre, radius).data(), kCircleCorners, colour);
        // The radius along the body's axis shows which way a circle has turned.
        DrawSegment(centre, centre + radius * axis, colour);
    }

    void DrawTransform(const b2Transform&) override {}
    void DrawPoint(const b2Vec2&, float, const b2Color&) override {}

private:
    static std::array<b2Vec2, kCircleCorners> circle(b2Vec2 centre, float radius) {
        std::array<b2Vec2, kCircleCorners> corners;
        for (int corner = 0; corner < kCircleCorners; ++corner) {
            // Corners are 22.5 degrees apart, so corner 4 lies at 90 degrees.
            const b2Rot turn(radians(360.f * static_cast<float>(corner) / kCircleCorners));
            corners[corner] = centre + radius * turn.GetXAxis();
        }
        return corners;
    }

    Renderer& _renderer;
    const Transform& _toWindow;
};

}  // namespace

// Without gravity, a body at rest stays there until something pushes it.
Box2DView::Box2DView() : _world(std::make_unique<b2World>(b2Vec2(0, 0))) {
    if (LevelUtil::DEBUG_DRAW) fmt::print("DEBUG DRAW IS ENABLED\n");
}

Box2DView::~Box2DView() {
    fmt::print("Box2DView::dealloc\n");
}

void Box2DView::draw(Renderer& renderer, const Transform& toWindow) {
    if (!LevelUtil::DEBUG_DRAW) return;
    DebugDrawer drawer(renderer, toWindow);
    _world->SetDebugDraw(&drawer);
    _world->DebugDraw();
    // The world keeps only the pointer, which must not outlast the drawer on this stack.
    _world->SetDebugDraw(nullptr);
}

}  // namespace torvixer
