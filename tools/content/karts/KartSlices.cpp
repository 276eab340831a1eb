/*
 * Samples the plan on a fine grid and finds, at each point, the stretch of height that each piece
 * fills there. Every slice then shows at most one of these stretches, with a colour and opacity
 * that depend on how the slice lies to its top. All of this happens once in the constructor, at
 * the finest scale; picture() only scales the result down and adds the shadow to the lowest slice.
 */
#include "content/karts/KartSlices.h"

namespace torvixer::content {
namespace {

/// At this thickness a ball looks round at the separations that the race and the menus use.
constexpr float SLICE_POINTS = 2.3f;
// The rays from above start here, so it has to clear the highest piece.
constexpr float SKY_HEIGHT_POINTS = 60;
constexpr int FINEST_SCALE = 2;
constexpr int SAMPLES_PER_PIXEL_SIDE = 2;
constexpr int SAMPLES_PER_POINT = FINEST_SCALE * SAMPLES_PER_PIXEL_SIDE;
constexpr float LEVEL_NORMAL = 0.999f;
constexpr float SLOPE_FADE_POINTS = 1.6f;
constexpr float FLANK_LIGHT = 0.7f;

// Slice 0 ends at 2.3 points and slice 14 at 34.5. The last one reaches up to the sky, so nothing
// above 36.8 points is lost.
float ceilingOf(int slice) {
    return slice == KartSlices::COUNT - 1 ? SKY_HEIGHT_POINTS : static_cast<float>(slice + 1) * SLICE_POINTS;
}

float planCoordinate(int sample, int sizePoints) {
    return (static_cast<float>(sample) + 0.5f) / SAMPLES_PER_POINT - static_cast<float>(sizePoints) / 2;
}

/// Level faces get full daylight, and glossy ones a sheen where they begin to curve away.
float skyLight(Vec3 normal, float gloss) {
    const float upward = std::max(normal.z, 0.0f);
    // The sheen peaks where the normal's z is 0.86, about 31 degrees from level, and is gone at
    // 0.76 and 0.96. A flat top therefore has none.
    const float sheen = std::max(1 - std::abs(upward - 0.86f) / 0.1f, 0.0f);
    return FLANK_LIGHT + (1.04f - FLANK_LIGHT) * upward + 0.2f * gloss * sheen;
}

}  // namespace

KartSlices::KartSlices(const KartModel& kart)
    : model(kart),
      slices(COUNT, {KartModel::PLAN_WIDTH * FINEST_SCALE, KartModel::PLAN_LENGTH * FINEST_SCALE,
                     SAMPLES_PER_PIXEL_SIDE}) {
    std::vector<Span> spans;
    for (int row = 0; row < KartModel::PLAN_LENGTH * SAMPLES_PER_POINT; ++row) {
        for (int column = 0; column < KartModel::PLAN_WIDTH * SAMPLES_PER_POINT; ++column) {
            // x is negated because the nose points down: the kart's right side lies on the left of
            // the picture.
            findSpans(-planCoordinate(column, KartModel::PLAN_WIDTH),
                      planCoordinate(row, KartModel::PLAN_LENGTH), spans);
            for (int slice = 0; slice < COUNT && !spans.empty(); ++slice) {
                if (const Span* span = spanShownIn(slice, spans)) {
                    slices[slice].add(column, row, colourOf(*span, slice), opacityOf(*span, slice));
                }
            }
        }
    }
}

void KartSlices::findSpans(float x, float y, std::vector<Span>& spans) const {
    spans.clear();
    const Ray down{{x, y, SKY_HEIGHT_POINTS}, {0, 0, -1}};
    for (const KartModel::Piece& piece : model.pieces()) {
        // A cheap test against the surrounding box, which spares most rays their march.
        if (!piece.solid.mayLieOver(x, y)) continue;
        const std::optional<float> depth = piece.solid.hit(down);
        if (!depth) continue;
        const Vec3 top = down.at(*depth);
        const Vec3 normal = piece.solid.normalAt(top);
        const float light = skyLight(normal, piece.gloss) * (0.68f + 0.32f * model.opennessAt(top, normal));
        // The pieces are convex, so a second ray up from the ground finds the other end. Its
        // length is the height itself, and 0 for a piece that reaches into the ground. If it
        // misses at a thin rim, the span has no thickness.
        const float bottom = piece.solid.hit({{x, y, 0}, {0, 0, 1}}).value_or(top.z);
        spans.push_back({&piece, bottom, top.z, model.paintAt(piece, top), light, normal.z < LEVEL_NORMAL});
    }
}

const KartSlices::Span* KartSlices::spanShownIn(int slice, const std::vector<Span>& spans) {
    const float floor = static_cast<float>(slice) * SLICE_POINTS;
    const float ceiling = ceilingOf(slice);
    // An underside only counts from the slice's middle, or it would hide the top of what lies below.
    const float middle = floor + SLICE_POINTS / 2;
    const Span* shown = nullptr;
    for (const Span& span : spans) {
        // Slice 2 runs from 4.6 to 6.9 with its middle at 5.75. A piece from 6 to 12 is left to
        // slice 3, but one from 6 to 6.5 is shown here, as no other slice would have it.
        if (span.top <= floor || span.bottom > (span.top > ceiling ? middle : ceiling)) continue;
        // The highest top wins. Tops above the ceiling count as equal, and among equals the later
        // piece in the model's list is shown.
        if (!shown || span.top >= std::min(shown->top, ceiling)) shown = &span;
    }
    return shown;
}

/// A slope fades from one slice into the next, or a stripe on it would zigzag.
float KartSlices::opacityOf(const Span& span, int slice) {
    const float floor = static_cast<float>(slice) * SLICE_POINTS;
    // Only a span that the slice below shows as well may fade, or the fade would open a gap. With
    // a floor at 6.9, a slope whose top is at 7.7 is half opaque.
    const bool restsOnSliceBelow = span.bottom < floor - SLICE_POINTS / 2;
    return span.sloping && restsOnSliceBelow ? std::min((span.top - floor) / SLOPE_FADE_POINTS, 1.0f) : 1;
}

Vec3 KartSlices::colourOf(const Span& span, int slice) {
    constexpr float FLANK_FADE_POINTS = 4;
    constexpr float GROUND_GLOOM_POINTS = 9;
    const float height = ceilingOf(slice);
    // Flanks darken towards the ground: 0.55 in slice 0, rising to 0.7 from a height of 9 points.
    const float flankLight = FLANK_LIGHT * (0.72f + 0.28f * std::min(height / GROUND_GLOOM_POINTS, 1.0f));
    // Moves from the top's light to the flank's as the top rises above this slice. A level top at
    // 12 is 2.8 above slice 3, which makes 0.7 of the way. A slope gets half a slice more before
    // it starts.
    const float buried = std::clamp(
        (span.top - height - (span.sloping ? SLICE_POINTS / 2 : 0)) / FLANK_FADE_POINTS, 0.0f, 1.0f);
    return lit(span.topPaint, std::lerp(span.topLight, flankLight, buried));
}

Canvas KartSlices::picture(int slice, int scale) const {
    Canvas canvas(KartModel::PLAN_WIDTH * scale, KartModel::PLAN_LENGTH * scale);
    // Drawn before the scaling below, because the shadow is already made at the scale asked for.
    if (slice == 0) canvas.draw(model.groundShadow(scale));
    const double reduction = static_cast<double>(scale) / FINEST_SCALE;
    cairo_scale(canvas.cr(), reduction, reduction);
    canvas.draw(slices.at(slice).canvas());
    return canvas;
}

}  // namespace torvixer::content
