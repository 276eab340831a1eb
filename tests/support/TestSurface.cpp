/*
 * Puts an offscreen graphics context behind the shared director and reads back what the director
 * draws there. A test shows a scene, captures it and then asks for colours. The colours come from
 * the kept frame and not from the live scene, so a change shows up only after another capture.
 */
#include "support/TestSurface.h"

#include <fmt/core.h>

#include <ostream>
#include <stdexcept>

#include "engine/draw/Renderer.h"
#include "support/Frames.h"

namespace torvixer {

TestSurface::TestSurface(Size window, int contentScale)
    : surface_(static_cast<int>(window.width) * contentScale,
               static_cast<int>(window.height) * contentScale) {
    if (!surface_.isOpen()) throw std::runtime_error("cannot open an offscreen graphics context");
    Director::shared().setContentScale(contentScale);
    Director::shared().setSurface(static_cast<int>(window.width) * contentScale,
                                  static_cast<int>(window.height) * contentScale);
}

TestSurface::~TestSurface() {
    Director::shared().clear();
}

Scene& TestSurface::showEmptyScene() {
    Director::shared().replace(make<Scene>());
    runFrames();
    return *Director::shared().runningScene();
}

const Image& TestSurface::capture() {
    Director::shared().draw();
    return frame_ = Renderer::shared().readPixels();
}

Color TestSurface::colorAt(Point point) {
    const Point pixel = point * static_cast<float>(Director::shared().contentScale());
    // The frame's rows count from the other end: when it is 480 pixels high, y = 0 reads row 479
    // and y = 479 reads row 0. A y of 480 would ask for row -1, so the point must lie inside the
    // window.
    const std::uint8_t* rgba =
        frame_.pixelAt(static_cast<int>(pixel.x), frame_.height - 1 - static_cast<int>(pixel.y));
    return {rgba[0], rgba[1], rgba[2]};
}

void TestSurface::loseContext() {
    surface_.loseContext();
    Texture::reloadAll();
}

void PrintTo(Color color, std::ostream* out) {
    *out << fmt::format("{{{},{},{}}}", color.r, color.g, color.b);
}

}  // namespace torvixer
