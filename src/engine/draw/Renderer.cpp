/*
 * Collects quads and sends them to OpenGL in batches. The drawing methods turn shapes into four
 * corners in window points and pass them to add(), which appends vertices with premultiplied
 * colours; flush() draws what has gathered when the texture changes, the batch is full or the
 * frame's pixels are needed. A frame starts with beginFrame(), which sets the state the batches
 * rely on, and ends with endFrame(), which sends the last batch. Whatever reads or copies the
 * frame must flush first, or waiting quads would be missing from it.
 */
#include "engine/draw/Renderer.h"

#include <GLES/gl.h>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace torvixer {
namespace {

// Gives 16384 vertices, whose numbers fit the 16-bit indices. A limit above 16384 quads would
// overflow them.
constexpr std::size_t kMaxQuadsPerCall = 4096;
constexpr float kLineWidthPoints = 1;
/// A copy of the frame has its bottom row first.
constexpr Rect kUpsideDown{0, 1, 1, -1};

// Values outside 0 to 1 are clamped, and 0.5 becomes 128.
std::uint8_t toByte(float share) {
    return share > 0 ? static_cast<std::uint8_t>(std::lround(std::min(share, 1.f) * 255)) : 0;
}

// Colours are multiplied by alpha here because the blend function in beginFrame() adds the source
// as it is: white at alpha 0.5 is stored as 128 four times.
std::array<std::uint8_t, 4> premultiplied(ColorF color) {
    return {toByte(color.r * color.a), toByte(color.g * color.a), toByte(color.b * color.a), toByte(color.a)};
}

void setEnabled(GLenum capability, bool enabled) {
    enabled ? glEnable(capability) : glDisable(capability);
}

}  // namespace

Renderer& Renderer::shared() {
    static Renderer instance;
    return instance;
}

// The index pattern is the same for every batch, so it is built once: the second quad uses 4, 5,
// 6, 4, 6, 7. No OpenGL call is made here, so the renderer may be created before there is a
// context.
Renderer::Renderer() {
    vertices_.reserve(4 * kMaxQuadsPerCall);
    for (std::size_t quad = 0; quad < kMaxQuadsPerCall; ++quad) {
        for (const std::size_t corner : {0, 1, 2, 0, 2, 3}) indices_.push_back(4 * quad + corner);
    }
}

void Renderer::beginFrame(Size surfacePixels, int contentScale) {
    const auto scale = static_cast<float>(contentScale);
    surface_ = surfacePixels;
    // A surface of 960 by 640 pixels at scale 2 is a window of 480 by 320 points, with the origin
    // at the bottom left.
    window_ = {surface_.width / scale, surface_.height / scale};
    drawCalls_ = 0;
    Texture::freeDropped();

    glViewport(0, 0, static_cast<GLsizei>(surface_.width), static_cast<GLsizei>(surface_.height));
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glOrthof(0, window_.width, 0, window_.height, -1, 1);
    glDisable(GL_DITHER);
    glHint(GL_PERSPECTIVE_CORRECTION_HINT, GL_FASTEST);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    for (const GLenum array : {GL_VERTEX_ARRAY, GL_TEXTURE_COORD_ARRAY, GL_COLOR_ARRAY}) {
        glEnableClientState(array);
    }
    // setFrameAside() and waitForSurface() clear with this colour too.
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
}

void Renderer::endFrame() {
    flush();
    glFinish();
}

void Renderer::waitForSurface() {
    glClear(GL_COLOR_BUFFER_BIT);
    glFinish();
}

// Where the texture knows its coverage, only the parts that show are drawn, which spares blending
// empty pixels. Otherwise the quad goes out whole.
void Renderer::drawQuad(const TexturePtr& texture, Rect source, Rect target, const Transform& toWindow,
                        ColorF tint) {
    const Size size = texture->pixelSize();
    const auto texelsOf = [&](Rect pixels) {
        return Rect{pixels.x / size.width, pixels.y / size.height, pixels.width / size.width,
                    pixels.height / size.height};
    };
    // Held here, since a batch that fills up may upload the texture again, after a lost context, and so
    // replace its coverage.
    const std::shared_ptr<const Coverage> coverage = texture->coverage_;
    const bool inPicture = source.x >= 0 && source.y >= 0 && source.x + source.width <= size.width &&
                           source.y + source.height <= size.height;
    // Only an upright quad: the parts of a turned one would meet along slanted edges, which rounding may
    // leave a pixel apart.
    if (!coverage || !inPicture || toWindow.b != 0 || toWindow.c != 0 || source.width <= 0 ||
        source.height <= 0) {
        add(texture, texelsOf(source), cornersOf(target, toWindow), tint);
        return;
    }
    // The check above has returned for empty sources, so neither division is by zero.
    const float across = target.width / source.width;
    const float down = target.height / source.height;
    const auto targetX = [&](float x) { return target.x + (x - source.x) * across; };
    // Source y runs down and target y runs up. For a source 40 high from 0 and a target 20 high
    // from 10, y = 0 lands on 30 and y = 40 on 10.
    const auto targetY = [&](float y) { return target.y + target.height - (y - source.y) * down; };
    // Parts that share an edge get the same coordinate for it, so no gap opens between them.
    coverage->forEachPartThatShows(source, [&](float left, float top, float right, float bottom) {
        const Point topLeft{targetX(left), targetY(top)};
        const Point bottomRight{targetX(right), targetY(bottom)};
        add(texture, texelsOf({left, top, right - left, bottom - top}),
            {toWindow.apply({topLeft.x, bottomRight.y}), toWindow.apply(bottomRight),
             toWindow.apply({bottomRight.x, topLeft.y}), toWindow.apply(topLeft)},
            tint);
    });
}

void Renderer::fillRect(Rect target, const Transform& toWindow, ColorF color) {
    add(nullptr, {}, cornersOf(target, toWindow), color);
}

// Builds a fan around the first corner, two triangles to a quad. Five corners give 0, 1, 2, 3 and
// 0, 3, 4, 4, where the repeated corner makes an empty triangle. Fewer than three corners draw
// nothing.
void Renderer::fillConvex(std::span<const Point> corners, const Transform& toWindow, ColorF color) {
    const auto corner = [&](std::size_t index) {
        return toWindow.apply(corners[std::min(index, corners.size() - 1)]);
    };
    for (std::size_t i = 1; i + 1 < corners.size(); i += 2) {
        add(nullptr, {}, {corner(0), corner(i), corner(i + 1), corner(i + 2)}, color);
    }
}

void Renderer::drawLine(Point from, Point to, const Transform& toWindow, ColorF color) {
    // The ends are moved to window points first, so the line keeps its width however the node is
    // scaled.
    from = toWindow.apply(from);
    to = toWindow.apply(to);
    const Point along = to - from;
    const float length = std::hypot(along.x, along.y);
    // Without a length there is no direction to set the sides off from, and the next step would
    // divide by zero.
    if (length == 0) return;
    const Point side = Point{-along.y, along.x} * (kLineWidthPoints / 2 / length);
    add(nullptr, {}, {from - side, to - side, to + side, from + side}, color);
}

void Renderer::drawCircle(Point centre, float radius, int segments, const Transform& toWindow, ColorF color) {
    const auto corner = [&](int index, float distance) {
        const float angle =
            2 * std::numbers::pi_v<float> * static_cast<float>(index) / static_cast<float>(segments);
        return toWindow.apply(centre + Point{std::cos(angle), std::sin(angle)} * distance);
    };
    // Fading out over a line's width to either side takes as much ink as the plain line.
    for (const float rim : {radius - kLineWidthPoints, radius + kLineWidthPoints}) {
        // The two corners at the radius come first and those at the rim last, since addFading()
        // makes the last two transparent.
        for (int i = 0; i < segments; ++i) {
            addFading({corner(i, radius), corner(i + 1, radius), corner(i + 1, rim), corner(i, rim)}, color);
        }
    }
}

void Renderer::setFrameAside() {
    // Quads still waiting belong to the frame being copied, not to the one that follows.
    flush();
    if (!frameSetAside_) {
        const auto placeholder = [] { return Image::clear(1, 1); };
        frameSetAside_ = std::make_shared<Texture>(placeholder(), PixelFormat::RGBA8888, placeholder);
    }
    frameSetAside_->bind();
    // This replaces the one-pixel placeholder with storage of the surface's size. GL_RGB leaves
    // alpha out, so the copy counts as opaque and the tint alone decides how much of it shows.
    glCopyTexImage2D(GL_TEXTURE_2D, 0, GL_RGB, 0, 0, static_cast<GLsizei>(surface_.width),
                     static_cast<GLsizei>(surface_.height), 0);
    glClear(GL_COLOR_BUFFER_BIT);
}

void Renderer::drawFrameSetAside(float alpha) {
    if (!frameSetAside_) return;
    // The negative height makes add() give the bottom corners texel y 0 and the top ones 1, which
    // turns the copy upright.
    add(frameSetAside_, kUpsideDown, cornersOf({0, 0, window_.width, window_.height}, {}), {1, 1, 1, alpha});
}

void Renderer::dropFrameSetAside() {
    frameSetAside_.reset();
}

Image Renderer::readPixels() {
    flush();
    Image image = Image::clear(static_cast<int>(surface_.width), static_cast<int>(surface_.height));
    glReadPixels(0, 0, image.width, image.height, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels.data());
    // OpenGL delivers the bottom row first, so rows are swapped from both ends inwards; the middle
    // row of an odd height stays.
    for (int top = 0, bottom = image.height - 1; top < bottom; ++top, --bottom) {
        std::swap_ranges(image.pixelAt(0, top), image.pixelAt(0, top + 1), image.pixelAt(0, bottom));
    }
    for (std::size_t alpha = 3; alpha < image.pixels.size(); alpha += 4) image.pixels[alpha] = 255;
    return image;
}

Renderer::Corners Renderer::cornersOf(Rect rect, const Transform& toWindow) {
    const float right = rect.x + rect.width;
    const float top = rect.y + rect.height;
    return {toWindow.apply({rect.x, rect.y}), toWindow.apply({right, rect.y}), toWindow.apply({right, top}),
            toWindow.apply({rect.x, top})};
}

// Compares the bounding box, so a turned quad close to a window corner may be kept although it
// does not show. One that merely touches an edge counts as outside.
bool Renderer::isOutsideWindow(const Corners& corners) const {
    const auto [left, right] = std::minmax({corners[0].x, corners[1].x, corners[2].x, corners[3].x});
    const auto [bottom, top] = std::minmax({corners[0].y, corners[1].y, corners[2].y, corners[3].y});
    return !(right > 0 && left < window_.width && top > 0 && bottom < window_.height);
}

bool Renderer::add(const TexturePtr& texture, Rect texels, const Corners& corners, ColorF tint) {
    const auto color = premultiplied(tint);
    // Leaving before the texture is compared means that an invisible quad does not break up the
    // batch. An alpha that rounds to byte 0 counts as invisible.
    if (color[3] == 0 || isOutsideWindow(corners)) return false;
    if (texture != texture_ || vertices_.size() == 4 * kMaxQuadsPerCall) {
        flush();
        // Set after flush(), which clears it.
        texture_ = texture;
    }
    // One translucent quad turns blending on for its whole batch.
    needsBlending_ |= color[3] < 255;
    const float right = texels.x + texels.width;
    const float bottom = texels.y + texels.height;
    vertices_.push_back({corners[0], {texels.x, bottom}, color});
    vertices_.push_back({corners[1], {right, bottom}, color});
    vertices_.push_back({corners[2], {right, texels.y}, color});
    vertices_.push_back({corners[3], {texels.x, texels.y}, color});
    return true;
}

void Renderer::addFading(const Corners& corners, ColorF color) {
    // When add() has appended nothing, the last vertices belong to another quad and must not be
    // changed.
    if (!add(nullptr, {}, corners, color)) return;
    for (Vertex& vertex : std::span(vertices_).last(2)) vertex.color = {};
    needsBlending_ = true;
}

// When the texture cannot be bound, the batch is dropped undrawn; the waiting state is reset
// either way.
void Renderer::flush() {
    if (!vertices_.empty() && (!texture_ || texture_->bind())) {
        setEnabled(GL_TEXTURE_2D, texture_ != nullptr);
        setEnabled(GL_BLEND, needsBlending_ || (texture_ && !texture_->isOpaque_));
        // OpenGL reads straight from these vectors during glDrawElements(), so the vertices may be
        // cleared only after it.
        glVertexPointer(2, GL_FLOAT, sizeof(Vertex), &vertices_[0].position);
        glTexCoordPointer(2, GL_FLOAT, sizeof(Vertex), &vertices_[0].texel);
        glColorPointer(4, GL_UNSIGNED_BYTE, sizeof(Vertex), &vertices_[0].color);
        // Four vertices make six indices: 3 quads are 12 vertices and 18 indices.
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(vertices_.size() / 4 * 6), GL_UNSIGNED_SHORT,
                       indices_.data());
        ++drawCalls_;
    }
    vertices_.clear();
    texture_.reset();
    needsBlending_ = false;
}

}  // namespace torvixer
