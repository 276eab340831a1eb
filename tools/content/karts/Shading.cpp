/*
 * Turns paint and light into a colour, and averages finely sampled colours into pixels. Sums are
 * weighted by opacity as they come in and divided only in canvas(), so missing samples count as
 * clear.
 */
#include "content/karts/Shading.h"

#include <cmath>

namespace torvixer::content {

Vec3 lit(Vec3 paint, float light) {
    constexpr Vec3 WHITE{1, 1, 1};
    constexpr Vec3 DEEPEST_SHADE{0.1f, 0.12f, 0.3f};
    if (light > 1) return paint.towards(WHITE, std::min(light - 1, 1.0f));
    // At a light of 0.5 the paint is multiplied by 0.55, 0.56 and 0.65, so blue fades least.
    return paint * DEEPEST_SHADE.towards(WHITE, light);
}

SampledPicture::SampledPicture(int pixelsAcross, int pixelsDown, int samples)
    : width(pixelsAcross), height(pixelsDown), samplesPerSide(samples), sums(width * height) {}

void SampledPicture::add(int column, int row, Vec3 colour, float opacity) {
    Sum& sum = sums[row / samplesPerSide * width + column / samplesPerSide];
    sum.colour = sum.colour + colour * opacity;
    sum.opacity += opacity;
}

Canvas SampledPicture::canvas() const {
    // One opaque sample out of four gives an alpha of 64. Adding a sample twice could push a
    // channel past 255 and into its neighbour's bits.
    const float weight = 255.0f / static_cast<float>(samplesPerSide * samplesPerSide);
    const auto channel = [weight](float sum) {
        return static_cast<std::uint32_t>(std::lround(sum * weight));
    };
    Canvas picture(width, height);
    std::ranges::transform(sums, picture.pixels().begin(), [&](const Sum& sum) {
        return channel(sum.opacity) << 24 | channel(sum.colour.x) << 16 | channel(sum.colour.y) << 8 |
               channel(sum.colour.z);
    });
    cairo_surface_mark_dirty(picture.surface());
    return picture;
}

}  // namespace torvixer::content
