/*
 * Packs small zip archives of one-colour squares, loads them into a menu that records its
 * callbacks, and checks captured colours, looked-up elements and the presses that touches cause. A
 * fixture test opens the window first, because the screen exists only from then on, then loads a
 * layout and runs frames before it looks. The parameterised tests repeat this at content scales 1
 * and 2, with probes in design units that the fixture converts to the window.
 */
#include <gmock/gmock.h>
#include <sys/stat.h>

#include "MenuFixture.h"
#include "engine/draw/TextureCache.h"
#include "engine/io/Files.h"

namespace torvixer {
namespace {

struct RecordingMenu : DravoMenuScene {
    void onMenuItemPressed(MenuItem& item) override { presses.push_back(item.name()); }
    void onAnimationComplete() override { ++completions; }

    std::vector<std::string> presses;
    int completions = 0;
};

using MenuScene = MenuFixture<RecordingMenu>;

// At 1280 by 720 the height sets the scale, 720 / 480 = 1.5, and the 80 units left of the width
// are halved to 40. At 1024 by 768 only 720 of the 800 design units span the width: the 40 cut off
// at either side times 1.422 give -57, and (768 - 683) / 2 rounds to 43.
TEST(DesignArea, IsCentredInAnyWindow) {
    const std::tuple<Size, float, Point> cases[] = {{{800, 480}, 1, {0, 0}},
                                                    {{854, 480}, 1, {27, 0}},
                                                    {{1280, 720}, 1.5f, {40, 0}},
                                                    {{1024, 768}, 1024.f / 720, {-57, 43}}};
    Director::shared().setContentScale(1);
    for (const auto& [window, scale, position] : cases) {
        Director::shared().setSurface(window.width, window.height);
        const auto screen = make<DravoMenuScene>();
        EXPECT_FLOAT_EQ(screen->scale(), scale);
        EXPECT_EQ(screen->position(), position);
    }
}

class MenuSceneAtEachScale : public MenuScene, public testing::WithParamInterface<int> {
    // The windows differ too, 800 by 480 at scale 1 and 640 by 360 at scale 2, so a design unit
    // covers different distances.
    void SetUp() override { openWindow(GetParam()); }
};

TEST_P(MenuSceneAtEachScale, ShowsPicturesAtTheirLayoutSizeAndPrefersTwins) {
    // The keyframe's 300 replaces the position of 0, a scaleY of 0 counts as 1, and an undecodable
    // twin falls back to the plain picture. The right edges therefore lie at 120, 220, 320, 440
    // and 520.
    load({spriteAt("twinned", {100, 100}, "twin.png"), spriteAt("plain", {200, 100}),
          with(spriteAt("animated", {0, 0}), {{"frames", "300,100,1,1,0,255"}}),
          with(spriteAt("wide", {400, 100}), {{"scaleX", "2"}, {"scaleY", "0"}}),
          spriteAt("brokenTwin", {500, 100}, "cracked.png")},
         {{"twin.png", makePng(40, 40, kRed)},
          {"twin-hd.png", makePng(80, 80, kBlue)},
          {"cracked.png", makePng(40, 40, kRed)},
          {"cracked-hd.png", "not a picture"}});
    runFrames();

    // A copy, as capture() returns a reference and this picture is compared with a later one.
    const Image frame = capture();
    const Color twin = GetParam() == 2 ? kBlue : kRed;
    for (const auto& [right, color] :
         {std::pair{120.f, twin}, {220.f, kRed}, {320.f, kRed}, {440.f, kRed}, {520.f, kRed}}) {
        EXPECT_EQ(capturedAt({right - 4, 116}), color) << right;
        EXPECT_EQ(capturedAt({right + 4, 100}), kBlack) << right;
        EXPECT_EQ(capturedAt({right - 4, 124}), kBlack) << right;
    }

    surface->loseContext();
    EXPECT_TRUE(capture().pixels == frame.pixels);
}

TEST_P(MenuSceneAtEachScale, DrawsTextInItsFrameWithItsAlignmentAndColour) {
    load({with(textNamed("title"), {{"content", "HI"}, {"fontAlign", "right"}, {"color", "{0,255,0}"}}),
          with(textNamed("plain"), {{"color", "0"}})});
    runFrames();

    capture();
    std::vector<float> inkColumns;
    for (float x = 0; x < 800; ++x) {
        if (capturedAt({x, 435}) == kGreen) inkColumns.push_back(x);
    }
    // Each() also accepts an empty list, so missing ink needs its own check.
    EXPECT_THAT(inkColumns, testing::Not(testing::IsEmpty()));
    EXPECT_THAT(inkColumns, testing::Each(testing::FloatNear(380, 20)));
    EXPECT_EQ(screen->getTextByName("plain")->color(), kWhite);
}

TEST_P(MenuSceneAtEachScale, KeepsTheLayoutsOrderAndReportsPressesByName) {
    // The squares span 80 to 120, 100 to 140 and 130 to 170, so at 110 the sprite hides the first
    // button and at 135 the last button hides the sprite. The sprite covers the picture but lets
    // the touch through.
    load({buttonAt("under", {100, 100}), spriteAt("between", {120, 100}), buttonAt("over", {150, 100})});
    runFrames();
    EXPECT_EQ(colorAt({110, 100}), kRed);
    EXPECT_EQ(colorAt({135, 100}), kGreen);

    tap({110, 100});
    tap({165, 115});
    screen->getButtonByName("over")->setEnabled(false);
    tap({150, 100});
    EXPECT_THAT(screen->presses, testing::ElementsAre("under", "over"));
    // A disabled button shows its pressed picture.
    EXPECT_EQ(colorAt({150, 100}), kBlue);
}

INSTANTIATE_TEST_SUITE_P(ContentScales, MenuSceneAtEachScale, testing::Values(1, 2));

TEST_F(MenuScene, GivesANameToItsNewestElementAndKeepsThatAlive) {
    openWindow();
    load({spriteAt("mark", {100, 100})});
    load({buttonAt("mark", {200, 100})});
    EXPECT_EQ(screen->getSpriteByName("mark"), nullptr);

    screen->removeAllChildren();
    EXPECT_EQ(screen->getButtonByName("mark")->position(), (Point{200, 100}));
    EXPECT_EQ(screen->getButtonByName("mark")->parent(), nullptr);
}

TEST_F(MenuScene, BuildsWhatItCanOfADamagedPackage) {
    openWindow();
    writePackagedFile("garbage.zip", "not an archive");
    writePackagedFile("bare.zip", makeZip({{"red.png", makePng(4, 4)}}));
    writePackagedFile("unreadable.zip", makeZip({{"layout.plist", "<plist><dict>"}}));
    for (const char* name : {"missing.zip", "garbage.zip", "bare.zip", "unreadable.zip"}) {
        screen->useZippedMenu(name);
        // A package that fails still adds its container, which stays empty.
        EXPECT_TRUE(screen->children().back()->children().empty()) << name;
    }

    load({with(spriteAt("lost", {0, 0}, "broken.png"), {{"frames", "1,2|3,4"}}),
          {{"name", "untyped"}},
          placed("button", "blank", {0, 0}),
          spriteAt("sound", {100, 100})},
         {{"broken.png", "not a picture"}});
    runFrames(3);
    EXPECT_EQ(screen->getChildByName("lost"), nullptr);
    EXPECT_EQ(colorAt({100, 100}), kRed);
}

TEST_F(MenuScene, RewritesItsCopyOfAPackageOnlyWhenTheBytesDiffer) {
    openWindow();
    const std::string package = makePackage({spriteAt("mark", {0, 0})});
    writePackagedFile("test.zip", package);
    // The stale copy has exactly the package's length, so comparing sizes alone would keep it.
    const std::string copy = writeWritableFile("test.zip", std::string(package.size(), 'x'));
    const auto inodeAfterLoading = [&] {
        screen->useZippedMenu("test.zip");
        struct stat status {};
        stat(copy.c_str(), &status);
        return status.st_ino;
    };

    const ino_t rewritten = inodeAfterLoading();
    const TexturePtr decoded = TextureCache::shared().find("red.png");
    ASSERT_NE(screen->getSpriteByName("mark"), nullptr);
    EXPECT_EQ(inodeAfterLoading(), rewritten);
    EXPECT_EQ(screen->getSpriteByName("mark")->texture(), decoded);
}

TEST_F(MenuScene, ReadsAnAbsolutePathWhereItLies) {
    openWindow();
    ASSERT_TRUE(Files::write(scratchPath("preview.zip"), makePackage({spriteAt("mark", {0, 0})})));
    screen->useZippedMenu(scratchPath("preview.zip"));
    EXPECT_NE(screen->getSpriteByName("mark"), nullptr);
}

TEST_F(MenuScene, PlaysOneKeyframeAFrameAndReportsTheEndOnce) {
    openWindow();
    // An n keeps the earlier value, and the empty field in 10,,20 is skipped, so y is 20. The
    // opacity wraps at 256: 300 becomes 44.
    load({with(spriteAt("long", {0, 0}), {{"frames", "100,200,1,1,0,255|n||n|300,n,n,n,n,300"}}),
          with(spriteAt("short", {0, 0}), {{"frames", "10,,20|30.4,40.6"}})});
    const Sprite& longer = *screen->getSpriteByName("long");
    const Sprite& shorter = *screen->getSpriteByName("short");
    EXPECT_EQ(shorter.position(), (Point{10, 20}));
    EXPECT_FALSE(shorter.isVisible());

    // The first frame brings the screen on stage.
    runFrames(3);
    EXPECT_EQ(longer.position(), (Point{100, 200}));
    // The shorter track is over by now, but the report waits for the longest one.
    EXPECT_EQ(screen->completions, 0);
    runFrames();
    EXPECT_EQ(longer.position(), (Point{300, 200}));
    EXPECT_EQ(longer.opacity(), 44);
    EXPECT_EQ(shorter.position(), (Point{30, 41}));
    runFrames(3);
    EXPECT_EQ(screen->completions, 1);
}

TEST_F(MenuScene, PlaysNothingWithoutASecondKeyframe) {
    openWindow();
    // A single keyframe is kept but not played. Keyframes of one value each are dropped, and that
    // sprite gets no item info.
    load({with(spriteAt("still", {0, 0}), {{"frames", "1,2"}}),
          with(spriteAt("x", {0, 0}), {{"frames", "1|2"}})});
    runFrames(5);
    EXPECT_EQ(screen->getItemInfoByName("still")->frameCount(), 1);
    EXPECT_EQ(screen->getItemInfoByName("x"), nullptr);
    EXPECT_EQ(screen->completions, 0);
}

}  // namespace
}  // namespace torvixer
