/*
 * Keeps a decoded picture in memory and shows a 512 by 512 window of it through one sprite.
 * Dragging changes only the offset; the next update copies the pixels at that offset into the
 * texture. The offset is clamped at each move, and copyWindow relies on that to stay within the
 * picture.
 */
#include "devtools/TextureTestBed.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/draw/Sprite.h"
#include "engine/draw/TextureCache.h"
#include "engine/io/Files.h"

namespace torvixer {
namespace {

constexpr int kWindowPixels = 512;
constexpr int kBytesPerPixel = 4;
constexpr Point kStartOffset{100, 100};
constexpr Point kSpritePosition{240, 160};

// Looks at every fourth byte from index 3, so the pixels must be four bytes each with alpha last.
// An image without pixels has no alpha.
bool hasAlpha(const Image& image) {
    for (std::size_t i = kBytesPerPixel - 1; i < image.pixels.size(); i += kBytesPerPixel) {
        if (image.pixels[i] != 255) return true;
    }
    return false;
}

float keptInside(float offset, int picturePixels) {
    // A picture 2048 wide allows offsets from 0 to 1536. One narrower than the window allows only
    // 0, where the inner max prevents a negative upper bound.
    return std::clamp(offset, 0.f, static_cast<float>(std::max(0, picturePixels - kWindowPixels)));
}

}  // namespace

bool TextureTestBed::init() {
    TextureCache::shared().setDefaultFormat(PixelFormat::RGB565);
    picture = Image::decode(Files::read("TrackUK1.jpg").value_or(Bytes())).value_or(Image());
    fmt::print("{}\n", hasAlpha(picture) ? "correct format " : "wrong format ");
    // Comes after decoding, because the limits are taken from the picture's size.
    moveWindowBy(kStartOffset);
    setTakesTouches(true);
    startUpdates();
    return true;
}

void TextureTestBed::touchesMoved(Touches touches) {
    const Point movement = touches.front().position - lastPoint;
    // The picture follows the finger, so the window moves the other way. Touches count y upwards
    // and the offset downwards, so only x is negated: a drag of (10, 5) moves the offset by (-10,
    // 5).
    if (lastPoint != Point{}) moveWindowBy({-movement.x, movement.y});
    lastPoint = touches.front().position;
}

void TextureTestBed::moveWindowBy(Point distance) {
    offset = {keptInside(offset.x + distance.x, picture.width),
              keptInside(offset.y + distance.y, picture.height)};
}

void TextureTestBed::update(float) {
    if (texture) return texture->replacePixels(copyWindow());
    texture = std::make_shared<Texture>(copyWindow(), PixelFormat::RGBA8888, [this] { return copyWindow(); });
    addNew<Sprite>(texture)->setPosition(kSpritePosition);
}

Image TextureTestBed::copyWindow() {
    // Starts out clear, so whatever a smaller picture does not cover stays empty.
    Image window = Image::clear(kWindowPixels, kWindowPixels);
    const int left = static_cast<int>(offset.x);
    const int top = static_cast<int>(offset.y);
    const int rowBytes = std::min(kWindowPixels, picture.width) * kBytesPerPixel;
    for (int row = 0; row < std::min(kWindowPixels, picture.height); ++row) {
        std::copy_n(picture.pixelAt(left, top + row), rowBytes, window.pixelAt(0, row));
    }
    return window;
}

}  // namespace torvixer
