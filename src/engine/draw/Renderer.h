#pragma once

#include <array>
#include <span>
#include <vector>

#include "engine/draw/Texture.h"

namespace torvixer {

/// Draws with OpenGL ES 1.1, in window points. Consecutive quads of one texture go out in one draw call.
class Renderer {
public:
    static Renderer& shared();

    /// Sets the viewport and the state that drawing needs, and clears to black.
    void beginFrame(Size surfacePixels, int contentScale);
    /// Returns when the frame has been drawn, so that its cost can be measured.
    void endFrame();
    /// For after a swap. Drivers put off the wait for the display until the next drawing, where it would
    /// count as that frame's work.
    static void waitForSurface();

    /// Draws the pixels `source` of the texture (y down) over `target`.
    void drawQuad(const TexturePtr& texture, Rect source, Rect target, const Transform& toWindow,
                  ColorF tint);
    void fillRect(Rect target, const Transform& toWindow, ColorF color);
    void fillConvex(std::span<const Point> corners, const Transform& toWindow, ColorF color);
    void drawLine(Point from, Point to, const Transform& toWindow, ColorF color);
    /// An outline with smooth edges.
    void drawCircle(Point centre, float radius, int segments, const Transform& toWindow, ColorF color);

    /// Copies what has been drawn so far and clears to black, for a cross-fade.
    void setFrameAside();
    /// Lays that copy over the frame.
    void drawFrameSetAside(float alpha);
    /// Frees the copy.
    void dropFrameSetAside();

    /// The last frame, opaque.
    Image readPixels();
    /// The draw calls since beginFrame().
    int drawCalls() const { return drawCalls_; }

private:
    struct Vertex {
        Point position;
        Point texel;
        std::array<std::uint8_t, 4> color;
    };
    /// In window points: bottom left, bottom right, top right, top left.
    using Corners = std::array<Point, 4>;

    Renderer();

    static Corners cornersOf(Rect rect, const Transform& toWindow);
    bool isOutsideWindow(const Corners& corners) const;
    /// `texels` is the part of the texture to show, in shares of its size with y down. False when nothing of
    /// the quad would show.
    bool add(const TexturePtr& texture, Rect texels, const Corners& corners, ColorF tint);
    /// A plain quad that is transparent at its last two corners.
    void addFading(const Corners& corners, ColorF color);
    void flush();

    Size surface_;
    Size window_;
    int drawCalls_ = 0;
    TexturePtr frameSetAside_;

    /// The quads that wait for the next draw call, and what they share. Without a texture they are plain.
    std::vector<Vertex> vertices_;
    std::vector<std::uint16_t> indices_;
    TexturePtr texture_;
    bool needsBlending_ = false;
};

}  // namespace torvixer
