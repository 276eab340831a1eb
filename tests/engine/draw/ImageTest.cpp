#include "engine/draw/Image.h"

#include <gmock/gmock.h>

#include "support/TestFiles.h"

namespace torvixer {
namespace {

std::optional<Image> decode(const std::string& file) {
    return Image::decode(toBytes(file));
}

TEST(Image, APngKeepsEveryPixel) {
    const Image original{2, 1, {255, 0, 0, 255, 10, 20, 30, 40}};
    const auto copy = Image::decode(original.encodePng());
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->width, 2);
    EXPECT_EQ(copy->pixels, original.pixels);
}

TEST(Image, RefusesPicturesThatAreTooLargeOrCutShort) {
    constexpr int kMax = Image::kMaxSidePixels;
    EXPECT_TRUE(decode(makePng(kMax, 1)));
    EXPECT_TRUE(decode(makeJpeg(1, kMax)));
    const std::string png = makePng(40, 40);
    const std::string jpeg = makeJpeg(40, 40);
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
            damaged[at] ^= 0x81;
            const Image image = decode(damaged).value_or(Image());
            EXPECT_LE(std::max(image.width, image.height), Image::kMaxSidePixels);
            EXPECT_EQ(std::ssize(image.pixels), image.width * image.height * 4);
        }
    }
}

}  // namespace
}  // namespace torvixer
