/*
 * Looks at the model along parallel rays, several to a pixel, and keeps the nearest piece and its
 * depth for each sample. Outlines and shading are then worked out from that stored grid, and the
 * samples are averaged into pixels. draw() has to fill `hits` before shadeHits() reads them, and
 * it lays down the ground shadow first so that the kart covers it.
 */
#include "content/karts/KartPortrait.h"

#include "content/karts/KartModel.h"
#include "content/karts/Shading.h"

namespace torvixer::content {
namespace {

constexpr float VIEW_WIDTH_POINTS = 100;
constexpr Vec3 LOOKED_AT{0, 0, 11};
// Without perspective this does not change the kart's size. It only has to start the rays in front
// of the kart, since hits are sought forwards from the origin.
constexpr float CAMERA_DISTANCE_POINTS = 100;
constexpr int SAMPLES_PER_PIXEL_SIDE = 2;
constexpr Vec3 OUTLINE_COLOUR{0.08f, 0.13f, 0.24f};
constexpr float OUTLINE_POINTS = 0.55f;
/// A nearer surface is outlined against what lies at least this far behind it.
constexpr float OUTLINED_GAP_POINTS = 5;
constexpr float NOTHING = 1e6f;

/// One look at a model, without perspective. Directions are given in the model's own space.
class Portrait {
public:
    // The sizes build on one another in the order in which the members are declared: a width of
    // 400 gives a height of 300, 800 by 600 samples and 0.125 points per sample. At a heading of
    // -90 the yaw is 180, so `forward` runs against the nose. The sun is yawed with the view but
    // not pitched, so it stays at the viewer's upper left for every heading.
    Portrait(const KartModel& kart, const KartPose& pose, int pixelsAcross)
        : model(kart),
          width(pixelsAcross),
          height(width * 3 / 4),
          columns(width * SAMPLES_PER_PIXEL_SIDE),
          rows(height * SAMPLES_PER_PIXEL_SIDE),
          pointsPerSample(VIEW_WIDTH_POINTS / static_cast<float>(columns)),
          right(Vec3{1, 0, 0}.yawed(90 - pose.heading)),
          up(Vec3{0, 0, 1}.pitched(-pose.elevation).yawed(90 - pose.heading)),
          forward(Vec3{0, 1, 0}.pitched(-pose.elevation).yawed(90 - pose.heading)),
          sun(Vec3{-0.5f, -0.35f, 0.8f}.unit().yawed(90 - pose.heading)) {}

    Canvas draw() {
        for (int row = 0; row < rows; ++row) {
            for (int column = 0; column < columns; ++column) hits.push_back(nearestHit(rayAt(column, row)));
        }
        Canvas canvas(width, height);
        drawShadow(canvas);
        canvas.draw(shadeHits());
        return canvas;
    }

private:
    struct Hit {
        const KartModel::Piece* piece = nullptr;
        float depth = NOTHING;
    };

    Ray rayAt(int column, int row) const {
        // Both counts are even, so half a sample more puts the samples evenly around the middle:
        // with 800 columns, the first lies at -49.94 points and the last at 49.94.
        const int middleColumn = columns / 2;
        const int middleRow = rows / 2;
        const float across = (static_cast<float>(column - middleColumn) + 0.5f) * pointsPerSample;
        const float down = (static_cast<float>(row - middleRow) + 0.5f) * pointsPerSample;
        return {LOOKED_AT + right * across - up * down - forward * CAMERA_DISTANCE_POINTS, forward};
    }

    Hit nearestHit(const Ray& ray) const {
        Hit nearest;
        for (const KartModel::Piece& piece : model.pieces()) {
            const float depth = piece.solid.hit(ray).value_or(NOTHING);
            // A miss counts as NOTHING and fails this test, which leaves `piece` null. At equal
            // depth the earlier piece stays.
            if (depth < nearest.depth) nearest = {&piece, depth};
        }
        return nearest;
    }

    // Marks the farther sample, so a line runs around the outside of the nearer piece and takes
    // nothing from it. Empty background has the depth NOTHING and is therefore outlined wherever
    // the kart is close by.
    bool isOutline(int column, int row) const {
        constexpr std::array<Point, 8> AROUND{
            {{1, 0}, {0.7f, 0.7f}, {0, 1}, {-0.7f, 0.7f}, {-1, 0}, {-0.7f, -0.7f}, {0, -1}, {0.7f, -0.7f}}};
        // At 0.125 points per sample the reach is 4.4, cut to 4 samples straight and 3 diagonally.
        // At the minimum of 1 the diagonals shrink to 0 and compare the sample with itself, which
        // never counts.
        const float reach = std::max(OUTLINE_POINTS / pointsPerSample, 1.0f);
        const Hit& here = hits[row * columns + column];
        return std::ranges::any_of(AROUND, [&](Point way) {
            const int otherColumn = std::clamp(column + static_cast<int>(way.x * reach), 0, columns - 1);
            const int otherRow = std::clamp(row + static_cast<int>(way.y * reach), 0, rows - 1);
            const Hit& other = hits[otherRow * columns + otherColumn];
            return other.piece != here.piece && other.depth < here.depth - OUTLINED_GAP_POINTS;
        });
    }

    Vec3 shade(const KartModel::Piece& piece, Vec3 point) const {
        const Vec3 normal = piece.solid.normalAt(point);
        // The ray to the sun starts a little off the surface, or it would hit the very piece it
        // leaves.
        const bool inSun = normal.dot(sun) > 0 && !nearestHit({point + normal * 0.3f, sun}).piece;
        const float sunlight = inSun ? std::min(normal.dot(sun) * 1.5f, 1.0f) : 0;
        // A level top with an openness of 1 gets 0.78, and full sun lifts it to 1.06, just past
        // the point where lit() starts to mix in white.
        const float daylight = (0.72f + 0.06f * normal.z) * (0.6f + 0.4f * model.opennessAt(point, normal));
        // Compares the normal with the direction halfway between the sun and the viewer. The glint
        // starts about 15 degrees away from it and is full at about 11.
        const float mirroring = inSun ? normal.dot((sun - forward).unit()) : 0;
        const float glint = std::clamp((mirroring - 0.965f) / 0.015f, 0.0f, 1.0f) * piece.gloss;
        return lit(model.paintAt(piece, point), daylight + 0.28f * sunlight + 0.45f * glint);
    }

    Canvas shadeHits() const {
        SampledPicture picture(width, height, SAMPLES_PER_PIXEL_SIDE);
        for (int row = 0; row < rows; ++row) {
            for (int column = 0; column < columns; ++column) {
                const Hit& hit = hits[row * columns + column];
                // Outlines come first because they also fall on samples that hit nothing. The
                // other empty samples are left out, which makes the kart's edge pixels partly
                // clear.
                if (isOutline(column, row)) {
                    picture.add(column, row, OUTLINE_COLOUR);
                } else if (hit.piece) {
                    picture.add(column, row, shade(*hit.piece, rayAt(column, row).at(hit.depth)));
                }
            }
        }
        return picture.canvas();
    }

    void drawShadow(Canvas& canvas) const {
        constexpr int SHADOW_PIXELS_PER_POINT = 2;
        constexpr double SHADOW_OFFSET_POINTS = 1.5;
        const SavedState saved(canvas);
        const double pixelsPerPoint = static_cast<float>(width) / VIEW_WIDTH_POINTS;
        // From here on the origin is the middle of the picture and a unit is one point, as in
        // rayAt(). The matrix lays the flat plan on the ground as the camera sees it: at an
        // elevation of 26 degrees, the model's origin lands 9.9 points below the middle.
        cairo_translate(canvas.cr(), width / 2.0, height / 2.0);
        cairo_scale(canvas.cr(), pixelsPerPoint, pixelsPerPoint);
        // The plan's x runs against the model's, because its nose points down.
        const cairo_matrix_t plan{-right.x, up.x, right.y, -up.y, SHADOW_OFFSET_POINTS, LOOKED_AT.dot(up)};
        cairo_transform(canvas.cr(), &plan);
        cairo_scale(canvas.cr(), 1.0 / SHADOW_PIXELS_PER_POINT, 1.0 / SHADOW_PIXELS_PER_POINT);
        const Canvas shadow = model.groundShadow(SHADOW_PIXELS_PER_POINT);
        canvas.draw(shadow, -shadow.width() / 2.0, -shadow.height() / 2.0, 0.8);
    }

    const KartModel& model;
    int width;
    int height;
    int columns;
    int rows;
    float pointsPerSample;
    Vec3 right;
    Vec3 up;
    Vec3 forward;
    Vec3 sun;
    // One for each sample, row by row, found at row * columns + column.
    std::vector<Hit> hits;
};

}  // namespace

Canvas drawKartPortrait(Job& job, const KartPose& pose, int width) {
    const KartModel model(job, pose.type, pose.variant);
    return Portrait(model, pose, width).draw();
}

}  // namespace torvixer::content
