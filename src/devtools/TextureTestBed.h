#pragma once

#include "engine/draw/Texture.h"
#include "engine/scene/Layer.h"

namespace torvixer {

/// Tries out streaming: in every frame a window of a large picture is copied into one texture. Dragging moves
/// the window, which stays inside the picture.
class TextureTestBed : public Layer {
public:
    bool init() override;
    void update(float dt) override;
    void touchesBegan(Touches touches) override { lastPoint = touches.front().position; }
    void touchesMoved(Touches touches) override;
    void touchesEnded(Touches touches) override { lastPoint = touches.front().position; }

private:
    void moveWindowBy(Point distance);
    Image copyWindow();

    Image picture;
    /// The window's top-left corner, in pixels of the picture with y down.
    Point offset;
    /// (0, 0) until a touch has begun; a drag from there does not move the window.
    Point lastPoint;
    /// Null until the first frame.
    TexturePtr texture;
};

}  // namespace torvixer
