/*
 * Loads a kart's solids and paints from text sources into one list of pieces, and answers
 * questions about that list: the colour at a point, how open a spot is, and the shadow on the
 * ground. The class's parts go in first, then the driver's, then the livery's own, and this order
 * matters because a later piece shows over an earlier one. After construction the model is only
 * read.
 */
#include "content/karts/KartModel.h"

#include <fmt/core.h>

#include "content/karts/Shading.h"
#include "content/kit/Build.h"
#include "content/kit/Source.h"
#include "content/kit/Svg.h"

namespace torvixer::content {
namespace {

constexpr int PATTERN_PIXELS_PER_POINT = 10;
// Pieces in these paints get a gloss of 0.15 instead of 1.
constexpr std::array<std::string_view, 6> MATT_PAINTS{"tyre", "frame", "seat", "suit", "glove", "straw"};
constexpr ColorF SHADOW_COLOUR{0.02f, 0.03f, 0.1f, 0.55f};
constexpr double SHADOW_BLUR_POINTS = 1.8;
constexpr float SHADOW_SPREAD_POINTS = 1.5f;

Source partsOf(Job& job, std::string_view model) {
    const Source source = Source::load(job.input(fmt::format("karts/models/{}.toml", model)));
    source.allowOnly({"parts"});
    return source["parts"];
}

Canvas patternOf(Job& job, const Source& livery, const Source& defaults) {
    const std::string name = livery["pattern"].text(defaults["pattern"].text());
    return Svg::load(job.input("karts/patterns/" + name + ".svg")).render(PATTERN_PIXELS_PER_POINT);
}

}  // namespace

// Delegating lets the liveries file be loaded once and used for both the pattern and the paints. A
// variant outside 1 to 12 makes at() throw.
KartModel::KartModel(Job& job, int type, int variant)
    : KartModel(job, type, Source::load(job.input("karts/liveries.toml")), KART_LIVERIES.at(variant - 1)) {}

KartModel::KartModel(Job& job, int type, const Source& liveries, std::string_view name)
    : pattern(patternOf(job, liveries[name], liveries["default"])), patternPixels(pattern.pixels()) {
    const Source livery = liveries[name];
    livery.allowOnly({"pattern", "paints", "parts"});
    for (const Source& list :
         {partsOf(job, KART_CLASSES.at(type - 1)), partsOf(job, "driver"), livery["parts"]}) {
        addPieces(list, livery["paints"], liveries["default"]["paints"]);
    }
}

void KartModel::addPieces(const Source& list, const Source& paints, const Source& defaultPaints) {
    for (const Source& item : list.items()) {
        const std::string name = item["paint"].text();
        // The livery's own paint wins over the default of the same name, and a name found in
        // neither stops the job at the offending entry.
        if (!paints[name] && !defaultPaints[name]) item["paint"].fail("a livery has no such paint");
        const ColorF colour = (paints[name] ? paints : defaultPaints)[name].color();
        const bool matt = std::ranges::find(MATT_PAINTS, name) != MATT_PAINTS.end();
        Piece piece{Solid(item), {colour.r, colour.g, colour.b}, name == "body", matt ? 0.15f : 1.0f};
        parts.push_back(piece);
        if (!item["mirror"].flag(false)) continue;
        // The original is already copied into the list, so the same piece can be turned into its
        // mirror image and added again with equal paint and gloss.
        piece.solid = piece.solid.mirrored();
        parts.push_back(piece);
    }
}

Vec3 KartModel::paintAt(const Piece& piece, Vec3 point) const {
    if (!piece.wearsPattern) return piece.paint;
    const auto pixelOf = [](float points, int size) {
        // The model's origin falls on the middle of the pattern: in one 720 pixels wide, x = 1.25
        // gives 12 + 360 = 372. Rounding down keeps pixels even across zero, where a plain cast
        // would make the middle one twice as wide. Points beyond the pattern take its edge pixel.
        return std::clamp(static_cast<int>(std::floor(points * PATTERN_PIXELS_PER_POINT)) + size / 2, 0,
                          size - 1);
    };
    const int width = pattern.width();
    const std::uint32_t pixel =
        patternPixels[pixelOf(-point.y, pattern.height()) * width + pixelOf(point.x, width)];
    const auto channel = [pixel](int shift) { return static_cast<float>(pixel >> shift & 0xff) / 255; };
    // The pattern's colours are already multiplied by their alpha, so only the paint below is
    // scaled. Alpha 0.5 with red 0.5 over a paint of red 0.8 gives 0.4 + 0.5 = 0.9.
    return piece.paint * (1 - channel(24)) + Vec3{channel(16), channel(8), channel(0)};
}

float KartModel::opennessAt(Vec3 point, Vec3 normal) const {
    constexpr std::array PROBE_POINTS{1.5f, 4.5f};
    float openness = 0;
    for (const float reach : PROBE_POINTS) {
        // The normal must have length 1 for the probe to stand at the intended reach.
        const Vec3 probe = point + normal * reach;
        float room = reach;
        for (const Piece& piece : parts) {
            // Room only shrinks, so the cheaper nearness test rules out more pieces as the loop
            // goes on.
            if (piece.solid.isNear(probe, room)) room = std::min(room, piece.solid.distanceTo(probe));
        }
        // Each probe gives at most half of the result. With 0.75 points of room at reach 1.5 and
        // nothing in the way at 4.5, the sum is 0.25 + 0.5 = 0.75. A probe inside a solid counts
        // as 0.
        openness += std::max(room, 0.0f) / reach / PROBE_POINTS.size();
    }
    return openness;
}

Canvas KartModel::groundShadow(int pixelsPerPoint) const {
    constexpr std::array CASTING_HEIGHTS{4.0f, 9.0f, 20.0f, 25.0f};
    const auto castsOn = [&](float x, float y) {
        return std::ranges::any_of(parts, [&](const Piece& piece) {
            return std::ranges::any_of(CASTING_HEIGHTS, [&](float z) {
                return piece.solid.isNear({x, y, z}, SHADOW_SPREAD_POINTS) &&
                       piece.solid.distanceTo({x, y, z}) < SHADOW_SPREAD_POINTS;
            });
        });
    };
    SampledPicture plan(PLAN_WIDTH, PLAN_LENGTH, 1);
    for (int row = 0; row < PLAN_LENGTH; ++row) {
        for (int column = 0; column < PLAN_WIDTH; ++column) {
            // Samples lie at the centres of squares one point wide: column 0 is x = 35.5 and
            // column 71 is x = -35.5, while row 0 is y = -43.5. Both axes run against those of the
            // pattern, which turns the plan by half a circle.
            if (castsOn((PLAN_WIDTH - 1) / 2.0f - column, row - (PLAN_LENGTH - 1) / 2.0f))
                plan.add(column, row, {});
        }
    }
    // The solids are sampled just once per point, whatever the scale, and the plan is enlarged
    // before blurring, so the blur is scaled to pixels as well.
    Canvas enlarged(PLAN_WIDTH * pixelsPerPoint, PLAN_LENGTH * pixelsPerPoint, pixelsPerPoint);
    enlarged.draw(plan.canvas());
    return enlarged.shadow(SHADOW_COLOUR, SHADOW_BLUR_POINTS * pixelsPerPoint);
}

}  // namespace torvixer::content
