/*
 * Checks how the texture and frame caches find, keep, replace and drop pictures. Tests write small
 * PNG, JPEG and plist files whose widths differ, load them by name or key, then read the width or
 * compare texture pointers to learn which picture came back. The caches and the director are
 * shared objects, so a test that changes the default pixel format sets it back. Most tests depend
 * on order: a file is written, loaded, overwritten or purged, and loaded again, and the last load
 * shows what was remembered.
 */
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <stdexcept>

#include "engine/draw/Sprite.h"
#include "engine/draw/TextureCache.h"
#include "engine/io/Files.h"
#include "engine/scene/Director.h"
#include "support/TestFiles.h"

namespace torvixer {
namespace {

// The two references name the shared caches, the same ones that sprites and batches load through,
// so a test can check through one what the other did.
class Caches : public testing::Test {
protected:
    // Starts each test at one pixel per point, whatever scale the test before it chose.
    Caches() { useScale(1); }

    static void useScale(int scale) {
        Director::shared().setContentScale(scale);
        Director::shared().setSurface(800, 480);
    }

    /// A sheet with the frames "shared" and one named after the sheet.
    static void writeSheet(const std::string& name, int side) {
        // The rectangle is as wide as the sheet and one pixel high, so a frame's width tells which
        // sheet it came from: side 20 gives {{0,0},{20,1}}.
        const std::string frame =
            "<dict><key>rect</key><string>{{0,0},{" + std::to_string(side) + ",1}}</string></dict>";
        // The list doesn't name its picture, so the two files are paired by their base name alone.
        writePackagedFile(name + ".png", makePng(side, side));
        writePackagedFile(name + ".plist", "<plist><dict><key>frames</key><dict><key>shared</key>" + frame +
                                               "<key>" + name + "</key>" + frame + "</dict></dict></plist>");
    }

    TextureCache& textures = TextureCache::shared();
    FrameCache& frames = FrameCache::shared();
};

TEST_F(Caches, ScaleTwoPrefersTheTwinUnderEitherName) {
    writePackagedFile("sign.png", makePng(4, 4));
    writePackagedFile("sign-hd.png", makePng(8, 8));
    writePackagedFile("single.png", makePng(6, 6));
    writeWritableFile("photo-hd.jpg", makeJpeg(16, 16));
    writeSheet("level", 10);
    writeSheet("level-hd", 20);
    // This load at scale 1 leaves the small picture in the cache, where it must not answer for the
    // same name at scale 2.
    EXPECT_EQ(make<Sprite>("sign.png")->texture()->pixelSize().width, 4);
    // Only photo-hd.jpg exists, and scale 1 doesn't look for it. The same path succeeds further
    // down, so this miss may not be remembered.
    EXPECT_FALSE(textures.load(Files::writablePath("photo.jpg")));

    // Nothing is purged here, so the loads below meet whatever scale 1 left in the caches.
    useScale(2);

    EXPECT_EQ(textures.load("sign.png")->pixelSize().width, 8);
    EXPECT_EQ(textures.load("sign.png"), textures.load("sign-hd.png"));
    // The twin's 8 pixels at 2 pixels a point make 4 points, the same size that sign.png has at
    // scale 1.
    EXPECT_EQ(make<Sprite>("sign.png")->size().width, 4);
    // Without a twin the plain file is used, and its 6 pixels still count as 3 points.
    EXPECT_EQ(make<Sprite>("single.png")->size().width, 3);
    EXPECT_TRUE(textures.load(Files::writablePath("photo.jpg")));
    ASSERT_TRUE(frames.loadSheet("level.plist"));
    // The frame of level-hd is 20 pixels wide, so 10 points. The plain list would give 10 pixels,
    // or 5 points.
    EXPECT_EQ(Sprite::ofFrame("shared")->size().width, 10);
    // A batch and the frames of its sheet must end at one texture object although one is asked for
    // by picture name and the other by list.
    EXPECT_EQ(Sprite::ofFrame("shared")->texture(), make<SpriteBatch>("level.png")->texture());
}

TEST_F(Caches, ABareKeyWinsOverAFileEvenOneAlreadyLoaded) {
    writePackagedFile("button.png", makePng(4, 4));
    // The file is loaded first so that it has an entry of its own, and holding the pointer keeps
    // that texture alive for the comparison below.
    const TexturePtr file = textures.load("button.png");
    const TexturePtr entry =
        textures.addFromArchive("button.png", toBytes(makePng(9, 9)), "menu.zip", "button.png");

    EXPECT_NE(entry, file);
    EXPECT_EQ(textures.load("button.png"), entry);
}

// One path goes from missing to damaged to good. A failure cached at either of the first two steps
// would make the last expectation fail.
TEST_F(Caches, AMissingOrDamagedPictureIsNotRemembered) {
    const std::string path = Files::writablePath("ad.png");
    EXPECT_FALSE(make<Sprite>(path));
    writeWritableFile("ad.png", "damaged");
    EXPECT_FALSE(make<Sprite>(path));
    EXPECT_FALSE(textures.addFromArchive("key", toBytes("damaged"), "menu.zip", "key"));

    writeWritableFile("ad.png", makePng(2, 2));
    EXPECT_TRUE(make<Sprite>(path));
}

TEST_F(Caches, ThreadsDecodeAPictureBesideOtherWorkAndCacheItAsItsLoadWould) {
    // At scale 2 the plain names below lead to the "-hd" files, so loadWhile has to look for the
    // twin just as load does.
    useScale(2);
    // A load after a picture was cached finds it, not the smaller one that has taken its place since.
    const auto writeAndLoadWhile = [&](const std::string& name, const std::function<void()>& work) {
        writeWritableFile(name + "-hd.jpg", makeJpeg(16, 16));
        textures.loadWhile(Files::writablePath(name + ".jpg"), work);
        // The replacement tells where the result came from: 16 pixels wide means the cached
        // picture, 8 means that load read the file again.
        writeWritableFile(name + "-hd.jpg", makeJpeg(8, 8));
        return textures.load(Files::writablePath(name + ".jpg"));
    };
    int works = 0;
    const TexturePtr photo = writeAndLoadWhile("photo", [&] { ++works; });
    ASSERT_TRUE(photo);
    EXPECT_EQ(photo->pixelSize().width, 16);
    // Once cached, nothing more is decoded.
    textures.loadWhile(Files::writablePath("photo.jpg"), [&] { ++works; });
    EXPECT_EQ(textures.load(Files::writablePath("photo.jpg")), photo);
    // Without the picture the work runs all the same.
    textures.loadWhile(Files::writablePath("missing.jpg"), [&] { ++works; });
    // One run beside the decoding of photo, one when it was already cached and one for the missing
    // file.
    EXPECT_EQ(works, 3);
    EXPECT_FALSE(textures.load(Files::writablePath("missing.jpg")));

    // The exception leaves the helper before its second write, so the 8 pixel file has to be
    // written separately below.
    EXPECT_THROW(writeAndLoadWhile("failed", [] { throw std::runtime_error("no room"); }),
                 std::runtime_error);
    // What was decoded beside work that failed is not kept.
    writeWritableFile("failed-hd.jpg", makeJpeg(8, 8));
    // A width of 16 would mean that the picture decoded beside the failing work had stayed in the
    // cache.
    EXPECT_EQ(textures.load(Files::writablePath("failed.jpg"))->pixelSize().width, 8);
}

TEST_F(Caches, PicturesDecodedOnThreadsAreThoseAddedOneByOne) {
    // Each picture has a width of its own, which tells the one that a key ended with.
    const std::pair<std::string, std::string> pictures[] = {{"opaque", makePng(3, 1)},
                                                            {"clear", makePng(4, 1, kWhite, 0)},
                                                            {"photo", makeJpeg(5, 1)},
                                                            {"twice", makePng(6, 1)},
                                                            {"twice", makePng(7, 1)},
                                                            {"mended", "damaged"},
                                                            {"mended", makePng(8, 1)},
                                                            {"damaged", "damaged"},
                                                            {"empty", ""},
                                                            {"cached", makePng(9, 1)}};
    // Zero stands for no entry. The first good picture for a key wins: "twice" stays 6 and not 7,
    // "mended" skips its damaged data and takes 8, and "cached" keeps the 2 it had before the 9
    // arrived.
    const std::map<std::string, float> widths = {{"opaque", 3}, {"clear", 4},   {"photo", 5}, {"twice", 6},
                                                 {"mended", 8}, {"damaged", 0}, {"empty", 0}, {"cached", 2}};
    // With this default the format depends on the picture's alpha, so the two ways of adding can
    // be compared on that too.
    textures.setDefaultFormat(PixelFormat::RGB565);
    std::vector<TextureCache::ArchivePicture> together;
    for (const std::string prefix : {"one/", "all/"})
        textures.addFromArchive(prefix + "cached", toBytes(makePng(2, 1)), "menu.zip", "old.png");
    // The same data goes in one at a time under "one/" and is gathered under "all/" for a single
    // call, in the same order, which matters for repeated keys.
    for (const auto& [key, data] : pictures) {
        textures.addFromArchive("one/" + key, toBytes(data), "menu.zip", key);
        together.push_back({"all/" + key, toBytes(data), key});
    }
    textures.addAllFromArchive(together, "menu.zip");

    for (const auto& [key, width] : widths) {
        const TexturePtr one = textures.find("one/" + key);
        const TexturePtr all = textures.find("all/" + key);
        EXPECT_EQ(one ? one->pixelSize().width : 0, width) << key;
        EXPECT_EQ(all ? all->pixelSize().width : 0, width) << key;
        if (one && all) {
            EXPECT_EQ(all->format(), one->format()) << key;
        }
    }
    // Equal formats could both be wrong, so one picture with alpha and one without are also
    // checked against fixed values.
    EXPECT_EQ(textures.find("all/clear")->format(), PixelFormat::RGBA8888);
    EXPECT_EQ(textures.find("all/opaque")->format(), PixelFormat::RGB565);
    textures.setDefaultFormat(PixelFormat::RGBA8888);
}

TEST(TextureFormat, OnePixelShortOfOpaqueKeepsAlpha) {
    // Every case asks for RGB565. In {3, 2, 254} the last of three pixels is one step below
    // opaque, and that alone must keep RGBA8888; with -1 all are opaque and RGB565 is used.
    struct Case {
        int width;
        int notOpaque;  // -1 for none
        std::uint8_t alpha;
        PixelFormat format;
    };
    // The first pixel, the last of an odd count, and pixels far along a row.
    const Case cases[] = {{1, 0, 0, PixelFormat::RGBA8888},     {3, 2, 254, PixelFormat::RGBA8888},
                          {301, 300, 1, PixelFormat::RGBA8888}, {600, 257, 128, PixelFormat::RGBA8888},
                          {301, -1, 0, PixelFormat::RGB565},    {1, -1, 0, PixelFormat::RGB565}};
    for (const auto& [width, notOpaque, alpha, format] : cases) {
        // Filling every byte with 255 gives opaque white, so only the alpha changed on the next
        // line can affect the format.
        Image image{width, 1, Bytes(static_cast<std::size_t>(width) * 4, 255)};
        if (notOpaque >= 0) image.pixelAt(notOpaque, 0)[3] = alpha;
        const Texture texture(std::move(image), PixelFormat::RGB565, [] { return std::nullopt; });
        EXPECT_EQ(texture.format(), format) << width << " wide, pixel " << notOpaque;
    }
}

TEST_F(Caches, PurgingSparesWhatNodesUseAndASheetLoadsAgain) {
    writeSheet("used", 4);
    writeSheet("idle", 8);
    frames.loadSheet("used.plist");
    frames.loadSheet("idle.plist");
    const auto sprite = Sprite::ofFrame("used");
    // A hidden sprite still holds its frame, so being out of sight must not make it count as
    // unused.
    sprite->setVisible(false);

    frames.purgeUnused();
    textures.purgeUnused();

    EXPECT_TRUE(frames.find("used"));
    EXPECT_FALSE(frames.find("idle"));
    // A picture loaded from a file is found under its full path, not under the short name given to
    // load.
    EXPECT_FALSE(textures.find(Files::fullPath("idle.png")));
    EXPECT_EQ(textures.load("used.png"), sprite->texture());
    // If the cache still took the purged sheet for loaded, this call would bring no frames back.
    // The same is tried after the full purge.
    frames.loadSheet("idle.plist");
    EXPECT_TRUE(frames.find("idle"));
    frames.purge();
    frames.loadSheet("idle.plist");
    EXPECT_TRUE(frames.find("idle"));
}

TEST_F(Caches, AFrameNameBelongsToTheSheetLoadedLast) {
    writeSheet("first", 4);
    writeSheet("second", 8);
    // The third load repeats a sheet that was loaded before and must still take "shared" back: 4
    // is right, 8 would mean the repeat was skipped.
    for (const char* sheet : {"first.plist", "second.plist", "first.plist"}) frames.loadSheet(sheet);
    EXPECT_EQ(frames.find("shared")->rect.width, 4);
}

TEST_F(Caches, ASheetNeedsItsListAndItsPicture) {
    writeSheet("blind", 4);
    writePackagedFile("blind.png", "damaged");
    writeSheet("blank", 4);
    writePackagedFile("blank.plist", "<plist><dict/></plist>");

    // In turn: a good list with a damaged picture, a good picture with a list that has no frames,
    // and no files at all.
    for (const char* sheet : {"blind.plist", "blank.plist", "missing.plist"})
        EXPECT_FALSE(frames.loadSheet(sheet));
    // The list of "blind" does name this frame, so a sheet that fails must leave none of its
    // frames behind.
    EXPECT_FALSE(Sprite::ofFrame("shared"));
}

}  // namespace
}  // namespace torvixer
