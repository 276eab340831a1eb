/*
 * Lays out text, paints it into a texture and draws that as one quad. `setText` drops both the
 * layout and the picture; `block` and `draw` make them again when needed. The density, in picture
 * pixels per point of the label, follows the scale on screen, and `draw` repaints when the density
 * it wants differs from the painted one.
 */
#include "engine/draw/Label.h"

#include <algorithm>
#include <cmath>

#include "engine/draw/Renderer.h"
#include "engine/scene/Director.h"

namespace torvixer {
namespace {

constexpr float kMaxFontSizePoints = 1000;
constexpr float kLeastDensity = 1e-3f;
/// How far a growing label outgrows its picture before it gets a larger one.
constexpr float kGrowthStep = 1.3f;

float pixelsPerPoint() {
    return static_cast<float>(Director::shared().contentScale());
}

bool isNear(float a, float b) {
    return std::abs(a - b) <= 1e-4f * b;
}

/// Moves the origin of an upright transform to a pixel corner, where filtering blurs nothing.
Transform snapped(Transform transform) {
    // Rotated or skewed text is left alone. At content scale 2 an origin of 10.3 becomes 20.6
    // pixels, rounds to 21 and ends at 10.5.
    if (transform.b != 0 || transform.c != 0) return transform;
    transform.tx = std::round(transform.tx * pixelsPerPoint()) / pixelsPerPoint();
    transform.ty = std::round(transform.ty * pixelsPerPoint()) / pixelsPerPoint();
    return transform;
}

}  // namespace

Label::Label(std::string_view text, std::string_view font, float fontSize, Size box, TextAlign align)
    : text_(text), style_{Font(font), std::clamp(fontSize, 0.f, kMaxFontSizePoints), box, align} {
    setAnchor({0.5f, 0.5f});
    setSize(block().size());
}

void Label::setText(std::string_view text) {
    if (text == text_) return;
    text_ = text;
    block_.reset();
    picture_.reset();
    // With both sides of the box given, the size stays and the new layout waits until it is asked
    // for.
    if (style_.box.width <= 0 || style_.box.height <= 0) setSize(block().size());
}

const TextBlock& Label::block() const {
    if (!block_) block_.emplace(text_, style_);
    return *block_;
}

void Label::draw(Renderer& renderer, const Transform& toWindow) {
    const float stretch = std::max(std::hypot(toWindow.a, toWindow.b), std::hypot(toWindow.c, toWindow.d));
    const float shownDensity = stretch * pixelsPerPoint();
    // Written as a negated comparison so that a density that is not a number also ends here.
    if (block().isBlank() || opacity() == 0 || !(shownDensity > kLeastDensity)) return;
    const float density = std::min(densityToPaint(shownDensity), block().maxDensity());
    if (!picture_ || !isNear(density, paintedDensity_)) paint(density);
    lastDensity_ = shownDensity;

    const auto [width, height] = picture_->pixelSize();
    const Point corner = block().pictureCorner(paintedDensity_);
    const Transform pixelsToLabel{1 / paintedDensity_, 0, 0, 1 / paintedDensity_, corner.x, corner.y};
    renderer.drawQuad(picture_, {0, 0, width, height}, {0, -height, width, height},
                      snapped(toWindow * pixelsToLabel), tint());
}

/// While a label grows or shrinks, one picture serves; it is painted anew when the size has settled.
float Label::densityToPaint(float shownDensity) const {
    // Painted at 2, a label growing through 2.5 keeps its picture; at 2.7 it passes 2.6 and is
    // painted at 3.51, leaving room to grow. Two draws in a row at one density ask for exactly
    // that density.
    if (!picture_ || isNear(shownDensity, lastDensity_)) return shownDensity;
    return shownDensity > kGrowthStep * paintedDensity_ ? kGrowthStep * shownDensity : paintedDensity_;
}

void Label::paint(float density) {
    // The function owns a copy of the layout, so it can paint the same picture again after the
    // text has changed or the label is gone.
    const auto source = [lines = block(), density] { return lines.paint(density); };
    picture_ = std::make_shared<Texture>(source(), PixelFormat::RGBA8888, source);
    paintedDensity_ = density;
}

}  // namespace torvixer
