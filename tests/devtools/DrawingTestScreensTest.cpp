/*
 * Opens the drawing test screens in a game with drawing switched on, and judges them by the pixels
 * read back after one step. The drag tests compare whole frames: equal pixels mean that the
 * picture stands where it stood.
 */
#include <fmt/core.h>
#include <gtest/gtest.h>

#include "engine/draw/Renderer.h"
#include "engine/io/Files.h"
#include "support/Journey.h"
#include "support/TestFiles.h"

namespace torvixer {
namespace {

class DrawingTestScreens : public testing::Test {
protected:
    DrawingTestScreens() { game.play("draw on"); }

    Image frame() {
        game.play("step 1");
        return Renderer::shared().readPixels();
    }

    // The offsets count from the start of the drag at 400, 240, so -350 and -100 end it at 50,
    // 140.
    Image afterDrag(int dx, int dy) {
        game.play(fmt::format("touch down 1 400 240\ntouch move 1 {0} {1}\ntouch up 1 {0} {1}", 400 + dx,
                              240 + dy));
        return frame();
    }

    static bool showsPureGreen(const Image& image) {
        for (std::size_t i = 0; i < image.pixels.size(); i += 4) {
            if (image.pixels[i] == 0 && image.pixels[i + 1] > 127) return true;
        }
        return false;
    }

    Journey game{{.width = 800, .height = 480, .offline = true}};
};

TEST_F(DrawingTestScreens, HelloWorldLeadsToAnEmptyMenu) {
    game.play("open HelloWorld\nstep 1\ntap close_btn\nuntil DravoMenuScene 1");
}

TEST_F(DrawingTestScreens, TheTestPointIsGreenOnlyInFrontOfTheNode) {
    game.play("open NodeTestBed");

    EXPECT_TRUE(showsPureGreen(afterDrag(0, -100)));
    EXPECT_FALSE(showsPureGreen(afterDrag(-350, -100)));
}

TEST_F(DrawingTestScreens, TheStreamedWindowFollowsTheFingerAndStopsAtThePicturesEdges) {
    game.play("open TextureTestBed");
    const Image start = frame();

    const Image topLeft = afterDrag(5000, -5000);
    EXPECT_FALSE(topLeft.pixels == start.pixels);
    // Going 100 back reaches the start only if the drag of 5000 stopped at the edge, 100 away from
    // it.
    EXPECT_TRUE(afterDrag(-100, 100).pixels == start.pixels);

    const Image bottomRight = afterDrag(-5000, 5000);
    EXPECT_TRUE(afterDrag(-50, 50).pixels == bottomRight.pixels);
    // The texture is lost with the context and must be filled again from the place that the window
    // had reached.
    game.play("lose-context");
    EXPECT_TRUE(frame().pixels == bottomRight.pixels);
}

TEST_F(DrawingTestScreens, APictureSmallerThanTheWindowDoesNotMove) {
    Files::setPackageFolders({scratchPath()});
    // The small picture must be in place before the screen opens.
    Files::write(scratchPath("TrackUK1.jpg"), makeJpeg(100, 60, {255, 0, 0}));
    game.play("open TextureTestBed");
    const Image start = frame();

    EXPECT_TRUE(afterDrag(-300, 200).pixels == start.pixels);
}

}  // namespace
}  // namespace torvixer
