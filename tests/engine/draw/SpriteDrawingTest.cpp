/*
 * Draws sprites, layers, labels, shapes and particles into a surface at scale 1 and 2 and compares
 * single pixels of the capture. Most tests use one picture with four differently coloured
 * quarters, so a wrong turn, flip or offset shows as a wrong colour. Drawing happens in capture,
 * which therefore comes before each look at a colour or at the number of draw calls. Positions are
 * given in points, while pictures and frames are measured in pixels, and tests divide or multiply
 * by the scale to pass from one to the other.
 */
#include "Drawing.h"
#include "engine/draw/BitmapLabel.h"
#include "engine/draw/ColorLayer.h"
#include "engine/draw/Label.h"
#include "engine/draw/ParticleEmitter.h"
#include "engine/draw/Renderer.h"
#include "engine/draw/Sprite.h"
#include "engine/draw/TextureCache.h"
#include "engine/io/Files.h"
#include "support/Frames.h"
#include "support/TestFiles.h"

namespace torvixer {
namespace {

class SpriteDrawing : public Drawing {
protected:
    /// "quarters.png" is 40 x 40 pixels: red and green above, blue and white below.
    SpriteDrawing() {
        const Color quarters[2][2] = {{kRed, kGreen}, {kBlue, kWhite}};
        Bytes rgba;
        for (int pixel = 0; pixel < 40 * 40; ++pixel) {
            // Pixel 825 is in row 20 and column 25, so the indexes are 1 and 1: white, at the
            // lower right. Rows run from the top here, unlike in the captures.
            const Color color = quarters[pixel / 40 / 20][pixel % 40 / 20];
            rgba.insert(rgba.end(), {color.r, color.g, color.b, 255});
        }
        writePackagedFile("quarters.png", asText(Image{40, 40, rgba}.encodePng()));
    }

    /// The colour at a pixel of the last capture, y up.
    Color pixel(float x, float y) { return surface.colorAt(Point{x, y} / static_cast<float>(scale)); }

    static void loadQuarterFrames() {
        // The rectangles are in pixels of the picture. "trimmed" is the blue quarter, cut from an
        // imagined picture of 60 x 50.
        writePackagedFile("quarters.plist", R"(<plist><dict><key>frames</key><dict>
            <key>red</key><dict><key>rect</key><string>{{0,0},{20,20}}</string></dict>
            <key>green</key><dict><key>rect</key><string>{{20,0},{20,20}}</string></dict>
            <key>trimmed</key><dict><key>rect</key><string>{{0,20},{20,20}}</string>
                <key>size</key><string>{60,50}</string><key>offset</key><string>{30,10}</string></dict>
            </dict></dict></plist>)");
        ASSERT_TRUE(FrameCache::shared().loadSheet("quarters.plist"));
    }
};

INSTANTIATE_TEST_SUITE_P(AtScale, SpriteDrawing, testing::Values(1, 2), testing::PrintToStringParamName());

TEST_P(SpriteDrawing, ShowsAPictureUprightPixelForPixelAndTurnsItClockwise) {
    Sprite* sprite = place<Sprite>({0, 0}, "quarters.png");
    surface.capture();
    // The pixels checked lie against the middle lines and outer edges, so a shift by one pixel
    // already changes a colour. Pixel 40 is the first one outside.
    EXPECT_EQ(pixel(19, 20), kRed);
    EXPECT_EQ(pixel(20, 39), kGreen);
    EXPECT_EQ(pixel(0, 19), kBlue);
    EXPECT_EQ(pixel(39, 0), kWhite);
    EXPECT_EQ(pixel(40, 0), kBlack);

    sprite->setAnchor({0.5f, 0.5f});
    sprite->setPosition({100, 50});
    sprite->setRotation(90);
    surface.capture();
    // A clockwise quarter turn takes red from the upper left to the upper right, and green from
    // there to the lower right. A distance of 5 points from the centre is inside a quarter at
    // either scale.
    EXPECT_EQ(surface.colorAt({105, 55}), kRed);
    EXPECT_EQ(surface.colorAt({105, 45}), kGreen);
}

TEST_P(SpriteDrawing, BlendsByAlphaOpacityAndColour) {
    writePackagedFile("glass.png", makePng(20, 20, kRed, 128));
    place<ColorLayer>({0, 0}, kBlue, 255, Size{200, 100});
    place<Sprite>({0, 0}, "glass.png");
    place<ColorLayer>({50, 0}, kGreen, 128, Size{10, 10});
    Sprite* tinted = place<Sprite>({100, 0}, "quarters.png");
    tinted->setColor({255, 128, 0});
    tinted->setOpacity(128);

    surface.capture();

    // Alpha 128 takes 128 / 255 of the red and leaves 127 of the blue below it.
    EXPECT_THAT(surface.colorAt({5, 5}), LooksLike(Color{128, 0, 127}));
    EXPECT_THAT(surface.colorAt({55, 5}), LooksLike(Color{0, 128, 127}));
    // Pixel 30, 5 of the picture is white. The tint makes it 255, 128, 0, and opacity 128 halves
    // that to 128, 64, 0 before the remaining 127 of blue is added.
    EXPECT_THAT(pixel(100 * scale + 30, 5), LooksLike(Color{128, 64, 127}));
}

TEST_P(SpriteDrawing, AMagnifiedEdgeHasNoDarkFringe) {
    writePackagedFile("edge.png", asText(Image{2, 1, {255, 255, 255, 255, 0, 0, 0, 0}}.encodePng()));
    place<ColorLayer>({0, 0}, kWhite, 255, Size{200, 100});
    place<Sprite>({0, 0}, "edge.png")->stretchTo({200, 100});
    surface.capture();
    // Halfway between the two pixels, mixing colour and alpha separately would give 0.5 * 0.5 +
    // 0.5 = 0.75 of white, about 191. Colours weighted by their alpha give full white.
    EXPECT_THAT(surface.colorAt({100, 50}), LooksLike(kWhite));
}

TEST_P(SpriteDrawing, Rgb565CoarsensOpaquePicturesOnly) {
    // The odd width makes a row of 21 * 2 = 42 bytes, which is no multiple of four, and the last
    // column checks that rows still line up.
    writePackagedFile("tile.png", makePng(21, 21, {3, 255, 100}));
    writePackagedFile("glass.png", makePng(20, 20, kRed, 128));
    TextureCache::shared().setDefaultFormat(PixelFormat::RGB565);
    place<Sprite>({0, 0}, "tile.png");
    place<Sprite>({50, 0}, "glass.png");
    // The format was settled when the sprites loaded their textures, so the default can go back
    // before anything is drawn.
    TextureCache::shared().setDefaultFormat(PixelFormat::RGBA8888);

    surface.capture();

    // Five bits can't hold a red of 3, which becomes 0. This needs an exact check because
    // LooksLike would accept 3 as well. Blue 100 becomes step 12 of 31, about 99.
    EXPECT_EQ(pixel(20, 0).r, 0);
    EXPECT_THAT(pixel(20, 0), LooksLike(Color{0, 255, 99}));
    EXPECT_THAT(surface.colorAt({55, 5}), LooksLike(Color{128, 0, 0}));
}

TEST_P(SpriteDrawing, ARepeatingTextureTilesALargerRectangle) {
    Sprite* sprite = place<Sprite>({0, 0}, "quarters.png");
    // Drawing once before the change makes sure that a texture already in use can still be set to
    // repeat.
    surface.capture();
    sprite->texture()->setRepeating();
    sprite->setTextureRect({0, 0, 120, 80});
    surface.capture();
    // The picture repeats every 40 pixels: 90 is column 10 of the third copy and 30 is in the
    // upper half, so the colour is red.
    EXPECT_EQ(pixel(90, 30), kRed);
}

TEST_P(SpriteDrawing, ATrimmedFrameKeepsItsPlaceAndAnAnimationLoops) {
    loadQuarterFrames();
    const FrameCache& frames = FrameCache::shared();
    Sprite* sprite = place<Sprite>({0, 0}, frames.find("trimmed"));
    surface.capture();
    EXPECT_EQ(sprite->size(), (Size{60.f / scale, 50.f / scale}));
    // The piece starts 30 pixels from the left and 10 from the top of the full 60 x 50 size. Its
    // top is thus at 50 - 10 = 40, and it fills columns 30 to 49 and rows 20 to 39.
    EXPECT_EQ(pixel(30, 20), kBlue);
    EXPECT_EQ(pixel(49, 39), kBlue);
    EXPECT_EQ(pixel(30, 19), kBlack);

    sprite->run(animateForever({frames.find("red"), frames.find("green")}, 0.1f));
    // Six frames make one step of 0.1 seconds at 60 frames a second. Starting three frames in puts
    // each capture in the middle of a step, away from the change.
    runFrames(3);
    for (const Color expected : {kRed, kGreen, kRed}) {
        surface.capture();
        EXPECT_EQ(pixel(10, 10), expected);
        runFrames(6);
    }
}

TEST_P(SpriteDrawing, ABatchIsOneDrawCallWithItsGrandchildren) {
    loadQuarterFrames();
    auto* batch = scene.addNew<SpriteBatch>("quarters.png");
    Sprite* carrier = batch->add(Sprite::ofFrame("red"));
    // An empty rectangle leaves the carrier with nothing to show, yet its child must still be
    // drawn, at 100 + 40 = 140.
    carrier->setTextureRect({});
    carrier->setPosition({100, 50});
    carrier->add(Sprite::ofFrame("green"))->setPosition({40, 0});
    // The opacities run from 155 to 254, and these differences must not split the batch into more
    // calls.
    for (int i = 0; i < 100; ++i) batch->add(Sprite::ofFrame("red"))->setOpacity(155 + i);
    // Lies wholly to the right of the 200 point surface, so it must not add a draw call.
    place<ColorLayer>({201, 0}, kWhite, 255, Size{50, 50});

    surface.capture();

    EXPECT_EQ(Renderer::shared().drawCalls(), 1);
    EXPECT_EQ(surface.colorAt({100, 50}), kBlack);
    EXPECT_EQ(surface.colorAt({140, 50}), kGreen);
}

TEST_P(SpriteDrawing, MoreSpritesThanOneCallHoldsAreAllDrawn) {
    // 100 columns and 50 rows of 2 x 2 points fill the surface exactly, so any layer left out
    // leaves a hole.
    for (int i = 0; i < 5000; ++i) {
        const int column = i % 100;
        const int row = i / 100;
        place<ColorLayer>({static_cast<float>(column) * 2, static_cast<float>(row) * 2}, kRed, 255,
                          Size{2, 2});
    }
    const Image& frame = surface.capture();
    // An opaque red pixel has two bytes of 255, its red and its alpha.
    EXPECT_EQ(std::count(frame.pixels.begin(), frame.pixels.end(), 255), 2 * frame.width * frame.height);
}

TEST_P(SpriteDrawing, EveryKindOfTextureComesBackAfterALostContext) {
    const std::string tile = makeJpeg(16, 16, kGreen);
    // The tile's bytes go both into the archive and straight to the cache, so the first drawing
    // doesn't show whether the archive can be read; the lost contexts below do.
    const std::string archive = writeWritableFile("tiles.zip", makeZip({{"art/tile.jpg", tile}}));
    place<Sprite>({0, 0}, "quarters.png");
    place<Sprite>({50, 0},
                  TextureCache::shared().addFromArchive("tile", toBytes(tile), archive, "art/tile.jpg"));
    place<Label>({0, 50}, "Lap 1", "Arial", 20.f);
    place<ParticleEmitter>({150, 50}, ParticleEmitter::Kind::TyreSmoke, 12);
    Label* doomed = place<Label>({0, -100}, "Gone", "Arial", 200.f);
    // Lets the emitter put out some puffs, so that the captures compared include particles.
    runFrames(10);
    // Once hidden it isn't drawn in the new context, so it still holds its old texture name when
    // it is removed later.
    doomed->setVisible(false);
    const Bytes before = surface.capture().pixels;

    surface.loseContext();
    EXPECT_TRUE(surface.capture().pixels == before);
    // Its name in the old context now belongs to another texture.
    doomed->removeFromParent();
    EXPECT_TRUE(surface.capture().pixels == before);

    // With the archive gone the tile's picture can't be read again. Its place stays black, and
    // drawing goes on.
    Files::remove(archive);
    surface.loseContext();
    surface.capture();
    EXPECT_EQ(surface.colorAt({52, 2}), kBlack);
}

TEST_P(SpriteDrawing, ACrossFadeMixesBothScenesUpright) {
    // Red covers only the lower half and blue reaches the full height, so a scene drawn upside
    // down would change the colours expected at y = 25 and y = 75.
    place<ColorLayer>({0, 0}, kRed, 255, Size{200, 50});
    const auto next = make<Scene>();
    next->addNew<ColorLayer>(kBlue, 255, Size{100, 100});
    Director::shared().replace(next, Transition::crossFade(1));

    runFrames(16);
    // The context goes in the middle of the fade, so both scenes have to be mixed correctly from
    // what is made anew.
    surface.loseContext();
    surface.capture();

    // A quarter of the fade is done: red is down to 0.75 * 255 = 191 and blue is up to 64.
    EXPECT_THAT(surface.colorAt({50, 25}), LooksLike(Color{191, 0, 64}));
    EXPECT_THAT(surface.colorAt({50, 75}), LooksLike(Color{0, 0, 64}));
}

TEST_P(SpriteDrawing, DrawsLinesCirclesAndPolygons) {
    struct Shapes : Node {
        void draw(Renderer& renderer, const Transform& toWindow) override {
            const Point pentagon[] = {{100, 10}, {140, 10}, {150, 50}, {120, 90}, {90, 50}};
            renderer.fillConvex(pentagon, toWindow, ColorF::of(kBlue));
            // The half point puts the line on the middle of a pixel row at scale 1, so it fills
            // that row instead of being shared by two.
            renderer.drawLine({0, 5.5f}, {200, 5.5f}, toWindow, ColorF::of(kRed));
            renderer.drawCircle({40.5f, 50}, 20, 64, toWindow, ColorF::of(kGreen));
        }
    };
    scene.addNew<Shapes>();
    surface.capture();
    EXPECT_EQ(surface.colorAt({95, 50}), kBlue);
    EXPECT_EQ(surface.colorAt({145, 50}), kBlue);
    EXPECT_EQ(surface.colorAt({180, 5}), kRed);
    // The circle's right edge is at 40.5 + 20 = 60.5, the middle of a column at scale 1. Its top
    // at 50 + 20 = 70 is a border between rows, hence the weaker green there.
    EXPECT_GT(surface.colorAt({60, 50}).g, 180);
    EXPECT_THAT(surface.colorAt({40, 70}).g, testing::AllOf(testing::Gt(40), testing::Lt(215)))
        << "the line passes between two rows";
    EXPECT_EQ(surface.colorAt({40, 50}), kBlack);
}

TEST_P(SpriteDrawing, ABitmapLabelPlacesGlyphsByTheirPixelMetrics) {
    // After the code come the rectangle in the picture, the two offsets and the advance, in
    // pixels. The codes -1 and 99999 and the line that ends after 51 are there to show that odd
    // entries don't spoil the rest.
    writePackagedFile("quarters.fnt",
                      "height 30\nglyph 49 0 0 20 20 0 0 24\nglyph 50 20 0 20 20 2 10 26\n"
                      "glyph -1 0 0 1 1 0 0 1\nglyph 99999 0 0 1 1 0 0 1\nglyph 51\n");
    BitmapLabel* label = place<BitmapLabel>({0, 0}, "", "quarters.fnt");
    // The label is already using the font, and must still be able to set a text after the purge.
    BitmapLabel::purgeFonts();
    label->setText("1é32");
    EXPECT_EQ(place<BitmapLabel>({0, 0}, "12", "missing.fnt")->size(), Size());

    surface.capture();

    // The accented letter and the 3 have no usable glyph and take no room, so the width is 24 + 26
    // = 50.
    EXPECT_EQ(label->size(), (Size{50.f / scale, 30.f / scale}));
    EXPECT_EQ(pixel(0, 10), kRed);
    EXPECT_EQ(pixel(0, 9), kBlack);
    // The 2 starts at the advance of the 1 plus its own offset, 24 + 2 = 26. It hangs 10 below the
    // top of 30 and is 20 high, so it reaches row 0.
    EXPECT_EQ(pixel(26, 0), kGreen);
    EXPECT_EQ(pixel(25, 0), kBlack);
}

TEST_P(SpriteDrawing, PuffsStayInTheParentsSpaceAndDieOut) {
    Node* world = scene.addNew<Node>();
    auto* smoke = world->addNew<ParticleEmitter>(ParticleEmitter::Kind::TyreSmoke, 12);
    smoke->setPosition({30, 50});
    runFrames(10);
    // Without new puffs, anything seen after the move was put out at the old place.
    smoke->settings.emissionRate = 0;
    smoke->setPosition({130, 50});
    world->setPosition({40, 0});

    surface.capture();
    // The puffs left at 30 move with their parent to 30 + 40 = 70. At 170 they would have followed
    // the emitter, at 30 they would have ignored the parent.
    EXPECT_GT(surface.colorAt({70, 50}).r, 150);
    EXPECT_EQ(surface.colorAt({30, 50}), kBlack);
    EXPECT_EQ(surface.colorAt({170, 50}), kBlack);

    runFrames(60);
    surface.capture();
    // Once the last puff has died, the emitter must not cost even an empty draw call.
    EXPECT_EQ(Renderer::shared().drawCalls(), 0);
}

}  // namespace
}  // namespace torvixer
