/*
 * Checks how labels measure, wrap, clip and paint text. The plain tests need only the sizes that a
 * label reports; the LabelDrawing tests draw into a surface at scale 1 and 2 and look at the
 * pixels. Expected positions come from the font's own ascent, line height and measured widths, so
 * they don't depend on exact glyph shapes.
 */
#include "engine/draw/Label.h"

#include "Drawing.h"
#include "engine/draw/ColorLayer.h"
#include "engine/draw/TextureCache.h"
#include "engine/io/Files.h"
#include "support/TestFiles.h"

namespace torvixer {
namespace {

constexpr auto kMenuFont = "FuturaStd-CondensedBold.ttf";

// Without a box the label is as wide as its text, which makes this the ruler for the other tests.
float widthOf(std::string_view text, std::string_view font = kMenuFont) {
    return Label(text, font, 20).size().width;
}

int linesOf(std::string_view text, float boxWidth) {
    // A box height of 0 lets the label grow with its lines, so height / font size / line height is
    // their number. Rounding takes up small float errors.
    return static_cast<int>(
        std::lround(Label(text, kMenuFont, 20, {boxWidth, 0}).size().height / 20 / Font::kLineHeight));
}

TEST(Label, WrapsAtSpacesHyphensAndIdeographsAndSplitsLongWords) {
    // Four letters fit with 2 points to spare, and a fifth does not. Nine letters therefore split
    // into 4 + 4 + 1, three lines.
    const float box = widthOf("HHHH") + 2;
    const std::pair<std::string_view, int> cases[] = {{"", 1},          {"HHHH", 1},      {"HHHH   ", 1},
                                                      {"HHHH HHHH", 2}, {"H\n\nH", 3},    {"H HHHH H", 3},
                                                      {"H-HHHH-H", 3},  {"HHHHHHHHH", 3}, {"H 日本語", 2}};
    for (const auto& [text, lines] : cases) EXPECT_EQ(linesOf(text, box), lines) << text;
    // Even a box narrower than one letter must take a letter on each line, or wrapping would never
    // get on.
    EXPECT_EQ(linesOf("HHH", 1), 3);
}

TEST(Label, KeepsItsBoxAndSaysWhenTheTextDoesNotFit) {
    Label label("Race", kMenuFont, 20, {100, 24});
    EXPECT_FALSE(label.isClipped());
    label.setText("Race for the prizes today");
    EXPECT_TRUE(label.isClipped());
    EXPECT_EQ(label.size(), (Size{100, 24}));
    // The line break at the end starts no further line that would count as clipped.
    label.setText("Race\n");
    EXPECT_FALSE(label.isClipped());
    EXPECT_TRUE(Label("Race", kMenuFont, 20, {100, 12}).isClipped());
    EXPECT_FALSE(Label("Auto-steer or manual", kMenuFont, 20, {70, 200}).isClipped());
    // The height is ample here, so only the split word can make the label report clipping.
    EXPECT_TRUE(Label("Acceleration", kMenuFont, 20, {70, 200}).isClipped()) << "a word is split";
}

TEST(Label, ChoosesFontsByAliasAndFallsBack) {
    for (const char* alias : {"Thonburi-Bold", "Thonburi"})
        EXPECT_EQ(widthOf("Torvixer", alias), widthOf("Torvixer")) << alias;
    EXPECT_GT(widthOf("Torvixer", "Arial"), widthOf("Torvixer"));
    // Each ideograph is as wide as the font size, 20 points, although the menu font was asked for.
    EXPECT_NEAR(widthOf("日本語"), 3 * 20, 0.5);
    // A byte that isn't valid UTF-8 is measured as the replacement character, and the text after
    // it still counts.
    EXPECT_EQ(widthOf("a\xFFz"), widthOf("a\uFFFDz"));
}

TEST(Label, AHugeTextMakesNoHugePicture) {
    // The first style makes one extremely wide line, the second breaks at 1 point and makes an
    // extremely tall block, so both sides of the picture are put to the limit.
    for (const TextStyle& style :
         {TextStyle{Font(kMenuFont), 1000}, TextStyle{Font(kMenuFont), 20, {1, 0}}}) {
        const TextBlock block(std::string(100000, 'W'), style);
        const Image picture = block.paint(block.maxDensity());
        EXPECT_LE(std::max(picture.width, picture.height), Image::kMaxSidePixels);
    }
}

class LabelDrawing : public Drawing {
protected:
    /// The points around all that is not black.
    Rect ink() {
        Image frame = surface.capture();
        int left = frame.width, right = 0, top = frame.height, bottom = 0;
        for (int y = 0; y < frame.height; ++y) {
            for (int x = 0; x < frame.width; ++x) {
                // Only the red byte is looked at, which is enough for white text on black.
                if (frame.pixelAt(x, y)[0] == 0) continue;
                left = std::min(left, x), right = std::max(right, x + 1);
                top = std::min(top, y), bottom = std::max(bottom, y + 1);
            }
        }
        // On a blank frame right - left is negative, and the clamp turns it into a width of 0.
        // Rows count from the top but points from the bottom, so a lowest row ending at 190 of 200
        // gives y = 5 at scale 2.
        const auto points = [&](int pixels) { return static_cast<float>(std::max(pixels, 0)) / scale; };
        return {points(left), points(frame.height - bottom), points(right - left), points(bottom - top)};
    }
};

INSTANTIATE_TEST_SUITE_P(AtScale, LabelDrawing, testing::Values(1, 2), testing::PrintToStringParamName());

TEST_P(LabelDrawing, SitsAtTheTopOfItsBoxAndIsAligned) {
    const std::pair<TextAlign, float> centres[] = {{TextAlign::Left, 10 + widthOf("HH") / 2},
                                                   {TextAlign::Center, 100},
                                                   {TextAlign::Right, 190 - widthOf("HH") / 2}};
    for (const auto& [align, centre] : centres) {
        scene.removeAllChildren();
        // The box reaches from x = 10 to 190 and up to y = 90. Its centre is therefore 100, and
        // the baseline lies one ascent below 90; H has nothing under the baseline, so the ink ends
        // there.
        place<Label>({10, 10}, "HH", kMenuFont, 20.f, Size{180, 80}, align);
        EXPECT_NEAR(ink().centre().x, centre, 1.5);
        EXPECT_NEAR(ink().y, 90 - 20 * Font::kAscent, 1);
    }
}

TEST_P(LabelDrawing, PaintsAsWideAsItMeasuresOnOneBaseline) {
    // Forty letters add up any rounding of a single advance: 0.1 point too much on each would be 4
    // points, twice what is allowed.
    for (const float size : {6.3f, 6.7f, 7.45f}) {
        scene.removeAllChildren();
        Label* label = place<Label>({5, 20}, std::string(40, 'H'), kMenuFont, size);
        EXPECT_NEAR(ink().width, label->size().width, 2) << size;
    }
    scene.removeAllChildren();
    Label* label = place<Label>({5, 20}, "H", kMenuFont, 40.f);
    const float baseline = ink().y;
    // The stacked accents make the text taller, which must not push the letters down.
    label->setText("HẨ");
    EXPECT_EQ(ink().y, baseline);
}

TEST_P(LabelDrawing, IsAsSharpScaledOrBetweenPixelsAsAtItsOwnSize) {
    place<Label>({10, 10}, "Sharp", kMenuFont, 40.f);
    const Bytes plain = surface.capture().pixels;
    scene.removeAllChildren();
    Label* label = place<Label>({10.1f, 10.1f}, "Sharp", kMenuFont, 10.f);

    // Size 10 grown by 4 equals the plain 40. The smaller steps before it leave pictures that must
    // not be reused at 4, and the 10.1 position has to land on the same pixels as 10.
    for (const float grown : {1.f, 2.f, 3.9f, 4.f, 4.f}) {
        label->setScale(grown);
        surface.capture();
    }

    EXPECT_TRUE(surface.capture().pixels == plain);
}

TEST_P(LabelDrawing, KeepsItsAlphaWithoutFringesUnderAnyDefaultFormat) {
    TextureCache::shared().setDefaultFormat(PixelFormat::RGB565);
    // White on red keeps the red byte at 255 wherever the two mix, so a lower value can only come
    // from a dark fringe.
    place<ColorLayer>({0, 0}, kRed, 255, Size{200, 100});
    place<Label>({10, 40}, "White", kMenuFont, 40.f)->setRotation(7);
    const Image& frame = surface.capture();
    TextureCache::shared().setDefaultFormat(PixelFormat::RGBA8888);

    int darkestRed = 255, white = 0;
    for (std::size_t i = 0; i < frame.pixels.size(); i += 4) {
        darkestRed = std::min<int>(darkestRed, frame.pixels[i]);
        // The background has no blue, so a high blue byte marks the text.
        white += frame.pixels[i + 2] > 250;
    }
    EXPECT_GE(darkestRed, 253);
    // Dividing by the scale twice turns pixels into square points: 4000 pixels at scale 2 are
    // 1000. Too few would mean missing text, too many a filled rectangle.
    EXPECT_THAT(white / scale / scale, testing::AllOf(testing::Gt(300), testing::Lt(2000)));
}

TEST_P(LabelDrawing, ADamagedFontDrawsNothing) {
    const Bytes font = Files::read("fonts/Roboto-Regular.ttf").value();
    // The file keeps its name but ends after 200 bytes, so the font is found and then can't be
    // used.
    writePackagedFile("fonts/Roboto-Regular.ttf", asText(font).substr(0, 200));
    EXPECT_EQ(place<Label>({10, 10}, "Hello", "Arial", 20.f)->text(), "Hello");
    EXPECT_EQ(ink().width, 0);
}

}  // namespace
}  // namespace torvixer
