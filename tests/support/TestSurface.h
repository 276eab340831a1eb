#pragma once

#include <iosfwd>

#include "engine/draw/Image.h"
#include "engine/draw/OffscreenSurface.h"
#include "engine/scene/Layer.h"

namespace torvixer {

/// A real graphics context for the director, with its frames open to inspection. Tests that look at no
/// pixels need none: nodes and textures work without a context as long as no frame is drawn.
class TestSurface {
public:
    /// `window` is in points.
    explicit TestSurface(Size window = {800, 480}, int contentScale = 1);
    /// Drops the director's scenes.
    ~TestSurface();

    /// Puts a new, empty scene on stage.
    Scene& showEmptyScene();
    /// Draws the running scene and keeps the picture for `colorAt`.
    const Image& capture();
    /// The colour that the last capture shows at a window point.
    Color colorAt(Point point);
    /// As on a phone: a new context, and then the notice that textures must come back.
    void loseContext();

private:
    OffscreenSurface surface_;
    Image frame_;
};

void PrintTo(Color color, std::ostream* out);

}  // namespace torvixer
