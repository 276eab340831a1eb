#include "engine/draw/Coverage.h"

#include <gmock/gmock.h>

#include <cmath>
#include <string>

#include "engine/draw/Renderer.h"
#include "support/TestSurface.h"

namespace torvixer {
namespace {

constexpr int kCell = Coverage::kCellPixels;

/// A transparent picture with opaque blocks, each {left, top, width, height} in pixels.
Image pictureWith(int width, int height, std::initializer_list<std::array<int, 4>> blocks) {
    Image image = Image::clear(width, height);
    for (const auto& [left, top, blockWidth, blockHeight] : blocks) {
        for (int y = top; y < top + blockHeight; ++y) {
            for (int x = left; x < left + blockWidth; ++x) image.pixelAt(x, y)[3] = 200;
        }
    }
    return image;
}

struct Part {
    float left, top, right, bottom;

    bool contains(float x, float y) const { return x >= left && x < right && y >= top && y < bottom; }
};

std::vector<Part> partsOf(const Coverage& coverage, Rect source) {
    std::vector<Part> parts;
    coverage.forEachPartThatShows(source, [&](float left, float top, float right, float bottom) {
        parts.push_back({left, top, right, bottom});
    });
    return parts;
}

/// Every pixel that has alpha, or is next to one that has, lies in exactly one part; parts stay in `source`.
void expectPartsCoverWhatShows(Image image, const std::vector<Part>& parts, Rect source) {
    for (int y = static_cast<int>(source.y); y < static_cast<int>(source.y + source.height); ++y) {
        for (int x = static_cast<int>(source.x); x < static_cast<int>(source.x + source.width); ++x) {
            bool nearAlpha = false;
            for (int dy = -1; dy <= 1; ++dy) {
                for (int dx = -1; dx <= 1; ++dx) {
                    const int nx = x + dx;
                    const int ny = y + dy;
                    nearAlpha |= nx >= 0 && ny >= 0 && nx < image.width && ny < image.height &&
                                 image.pixelAt(nx, ny)[3] != 0;
                }
            }
            const auto holding = std::ranges::count_if(
                parts, [&](const Part& part) { return part.contains(x + 0.5f, y + 0.5f); });
            EXPECT_LE(holding, 1) << "pixel " << x << ", " << y;
            if (nearAlpha) {
                EXPECT_EQ(holding, 1) << "pixel " << x << ", " << y;
            }
        }
    }
    for (const Part& part : parts) {
        EXPECT_GE(part.left, source.x);
        EXPECT_GE(part.top, source.y);
        EXPECT_LE(part.right, source.x + source.width);
        EXPECT_LE(part.bottom, source.y + source.height);
    }
}

TEST(Coverage, LeavesOutOnlyCellsWithNothingInOrBesideThem) {
    struct Case {
        std::string name;
        Image image;
        Rect source;
        std::size_t mostParts;
    };
    const Case cases[] = {
        // Two boxes with a gap, like a panel: a band for each, and the gap left out.
        {"panel", pictureWith(64, 100, {{0, 0, 64, 20}, {40, 20, 24, 80}}), {0, 0, 64, 100}, 3},
        // Alpha on the last pixel of a cell keeps the next cell too, and the one below.
        {"edges", pictureWith(80, 40, {{kCell - 1, kCell - 1, 1, 1}}), {0, 0, 80, 40}, 2},
        // A frame of a sheet whose edges fall inside cells; its neighbour's pixels do not count.
        {"frame", pictureWith(96, 96, {{5, 5, 10, 3}, {50, 70, 30, 20}}), {3.5f, 2, 60.25f, 80}, 3},
        {"corners", pictureWith(48, 48, {{0, 0, 2, 2}, {46, 46, 2, 2}}), {0, 0, 48, 48}, 2},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        const std::optional<Coverage> coverage = Coverage::of(each.image);
        ASSERT_TRUE(coverage);
        const std::vector<Part> parts = partsOf(*coverage, each.source);
        EXPECT_LE(parts.size(), each.mostParts);
        expectPartsCoverWhatShows(each.image, parts, each.source);
    }
}

TEST(Coverage, IsLeftOutWhereNothingCouldBeSaved) {
    EXPECT_FALSE(Coverage::of(pictureWith(kCell, kCell, {})));
    EXPECT_FALSE(Coverage::of(pictureWith(40, 40, {{0, 0, 40, 40}})));
    // A pixel in the middle of each cell is enough for the whole cell.
    EXPECT_FALSE(Coverage::of(pictureWith(2 * kCell, kCell, {{8, 8, 1, 1}, {24, 8, 1, 1}})));

    const std::optional<Coverage> empty = Coverage::of(pictureWith(64, 64, {}));
    ASSERT_TRUE(empty);
    EXPECT_TRUE(partsOf(*empty, {0, 0, 64, 64}).empty());
}

/// A picture with gaps is drawn in parts only when upright; those parts must give the very pixels that the
/// whole quad gives.
TEST(Coverage, DrawingThePartsGivesTheSamePixelsAsTheWholePicture) {
    const TestSurface surface({200, 100}, 2);
    const auto makePicture = [] {
        Image picture =
            pictureWith(90, 70, {{0, 0, 90, 12}, {60, 12, 30, 58}, {5, 40, 43, 8}, {20, 16, 10, 16}});
        for (int y = 0; y < picture.height; ++y) {
            for (int x = 0; x < picture.width; ++x) {
                std::uint8_t* pixel = picture.pixelAt(x, y);
                pixel[0] = static_cast<std::uint8_t>(x * 2);
                pixel[1] = static_cast<std::uint8_t>(y * 3);
                if (pixel[3] != 0) pixel[3] = static_cast<std::uint8_t>(60 + (x + y) % 190);
            }
        }
        return picture;
    };
    const Rect source{2.5f, 1, 85, 66};
    const std::optional<Coverage> coverage = Coverage::of(makePicture());
    ASSERT_TRUE(coverage);
    ASSERT_GE(partsOf(*coverage, source).size(), 3U);
    const auto texture = std::make_shared<Texture>(makePicture(), PixelFormat::RGBA8888, makePicture);
    const auto draw = [&](float slant) {
        Renderer& renderer = Renderer::shared();
        renderer.beginFrame({400, 200}, 2);
        renderer.fillRect({0, 0, 200, 100}, {}, {0.2f, 0.4f, 0.6f, 1});
        // A slant too small to move any corner makes the quad count as turned, so it is drawn whole.
        const Transform toWindow{1.37f, 0, slant, 1.37f, 13.3f, 7.9f};
        renderer.drawQuad(texture, source, {0, 0, 61.7f, 48.2f}, toWindow, {1, 1, 1, 0.9f});
        renderer.endFrame();
        return renderer.readPixels();
    };
    const Image inParts = draw(0);
    const Image whole = draw(1e-30f);
    ASSERT_EQ(inParts.pixels.size(), whole.pixels.size());
    int differing = 0;
    for (std::size_t i = 0; i < whole.pixels.size(); ++i) {
        EXPECT_LE(std::abs(inParts.pixels[i] - whole.pixels[i]), 1) << "byte " << i;
        differing += inParts.pixels[i] != whole.pixels[i];
    }
    EXPECT_LE(differing, 8);
}

}  // namespace
}  // namespace torvixer
