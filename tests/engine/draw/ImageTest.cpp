/*
 * Checks that decoding gives four bytes a pixel in the order red, green, blue, alpha, or no
 * picture at all. Pictures are made by the encoder, by SDL_image or by the test helpers, then
 * decoded whole, cut short or with one byte changed. Size limits are tried on both sides of the
 * border.
 */
#include "engine/draw/Image.h"

#include <SDL_image.h>
#include <gmock/gmock.h>

#include <memory>

#include "support/TestFiles.h"

namespace torvixer {
namespace {

std::optional<Image> decode(const std::string& file) {
    return Image::decode(toBytes(file));
}

TEST(Image, APngKeepsEveryPixel) {
    // The second pixel catches colours multiplied by alpha on the way: 10 * 40 / 255 rounds to 2,
    // and dividing again gives 13, not 10.
    const Image original{2, 1, {255, 0, 0, 255, 10, 20, 30, 40}};
    const auto copy = Image::decode(original.encodePng());
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->width, 2);
    EXPECT_EQ(copy->pixels, original.pixels);
}

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

/// A PNG in the surface's own layout.
Bytes pngOf(const Surface& surface) {
    // The memory stream can't grow, so the buffer has to be larger than any PNG made here; it is
    // cut to the bytes written afterwards.
    Bytes png(4096);
    const std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)> stream(SDL_RWFromMem(png.data(), png.size()),
                                                                    SDL_RWclose);
    // Failure gives empty data, which then shows up as a mismatch in the comparison of pixels.
    if (!surface || IMG_SavePNG_RW(surface.get(), stream.get(), 0) != 0) return {};
    png.resize(SDL_RWtell(stream.get()));
    return png;
}

TEST(Image, APngInAnyLayoutGivesFourBytesAPixel) {
    // SDL uses this array in place, so it must outlive the surface. Its row length is 2 pixels * 3
    // bytes = 6.
    std::uint8_t rgb[] = {255, 0, 0, 10, 20, 30};
    const Surface opaque(SDL_CreateRGBSurfaceWithFormatFrom(rgb, 2, 1, 24, 6, SDL_PIXELFORMAT_RGB24),
                         SDL_FreeSurface);
    const Surface palette(SDL_CreateRGBSurfaceWithFormat(0, 2, 1, 8, SDL_PIXELFORMAT_INDEX8),
                          SDL_FreeSurface);
    ASSERT_TRUE(palette);
    // Entry 1 is green with alpha 0. The second pixel uses it, so transparency held in the palette
    // has to reach the decoded alpha.
    const SDL_Color colors[] = {{255, 0, 0, 255}, {0, 255, 0, 0}};
    SDL_SetPaletteColors(palette->format->palette, colors, 0, 2);
    static_cast<std::uint8_t*>(palette->pixels)[1] = 1;

    const std::pair<Bytes, Bytes> cases[] = {{pngOf(opaque), {255, 0, 0, 255, 10, 20, 30, 255}},
                                             {pngOf(palette), {255, 0, 0, 255, 0, 255, 0, 0}}};
    for (std::size_t i = 0; i < std::size(cases); ++i)
        EXPECT_EQ(Image::decode(cases[i].first).value_or(Image()).pixels, cases[i].second) << "case " << i;
}

TEST(Image, RefusesPicturesThatAreTooLargeOrCutShort) {
    constexpr int kMax = Image::kMaxSidePixels;
    EXPECT_TRUE(decode(makePng(kMax, 1)));
    EXPECT_TRUE(decode(makeJpeg(1, kMax)));
    const std::string png = makePng(40, 40);
    const std::string jpeg = makeJpeg(40, 40);
    // One pixel over the limit is refused for either side and either format, while the limit
    // itself passes above.
    const std::string refused[] = {makePng(kMax + 1, 1),          makePng(1, kMax + 1),
                                   makeJpeg(kMax + 1, 1),         makeJpeg(1, kMax + 1),
                                   png.substr(0, png.size() / 2), jpeg.substr(0, jpeg.size() - 8),
                                   "<html>Not found</html>",      ""};
    for (const std::string& file : refused) EXPECT_FALSE(decode(file)) << "case " << &file - refused;
}

TEST(Image, DamageAnywhereGivesAWholePictureOrNothing) {
    for (const std::string& file : {makePng(8, 8), makeJpeg(8, 8)}) {
        for (std::size_t at = 0; at < file.size(); ++at) {
            std::string damaged = file;
            // Flips the highest and the lowest bit of one byte, so each position in the file is
            // damaged once.
            damaged[at] ^= 0x81;
            // A refusal becomes an empty Image, which passes the same checks: 0 * 0 * 4 = 0 bytes.
            // An accepted picture of 8 x 8 must have 256.
            const Image image = decode(damaged).value_or(Image());
            EXPECT_LE(std::max(image.width, image.height), Image::kMaxSidePixels);
            EXPECT_EQ(std::ssize(image.pixels), image.width * image.height * 4);
        }
    }
}

}  // namespace
}  // namespace torvixer
