#pragma once

#include <span>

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

    /// Draws the pixels `source` of the texture (y down) over `target`.
    void drawQuad(const TexturePtr& texture, Rect source, Rect target, const Transform& toWindow,
                  ColorF tint);
    void fillRect(Rect target, const Transform& toWindow, ColorF color);
    void fillConvex(std::span<const Point> corners, const Transform& toWindow, ColorF color);
    void drawLine(Point from, Point to, const Transform& toWindow, ColorF color);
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
    int drawCalls() const;
};

}  // namespace torvixer
