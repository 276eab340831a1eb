// A screen built from the packages that the game ships, with their real pictures, layouts and texts.

#include <gmock/gmock.h>

#include "core/text/TXLanguageManager.h"
#include "core/ui/AbstractScene.h"
#include "drive/Elements.h"
#include "drive/Screens.h"
#include "engine/draw/TextureCache.h"
#include "engine/input/Input.h"
#include "support/Frames.h"
#include "support/TestSurface.h"

namespace torvixer {
namespace {

/// The top bar under the winner's celebration, whose keyframes run for 160 frames.
struct CelebrationScreen : AbstractScene {
    // The base class goes first and the celebration last, so its elements are added after those of
    // the top bar.
    bool init() override {
        AbstractScene::init();
        addBackground();
        useZippedMenu("end_1st.zip");
        return true;
    }
    void onAnimationComplete() override { ++completions; }

    int completions = 0;
};

// lookAt() gives up after twice this number, 320 frames, so a track that does not end fails the
// test and does not hang it.
constexpr int kLongestTrack = 160;

struct Look {
    std::vector<std::pair<std::string, Rect>> boxes;
    int framesToComplete = 0;
};

// The element must be on the running screen, since the result of find() is dereferenced at once.
// Its box is used in window units, so the touch needs no conversion.
void tapCentreOf(std::string_view name) {
    const Rect box = Element::find(name)->box();
    for (const TouchPhase phase : {TouchPhase::Began, TouchPhase::Ended}) {
        Input::touch(phase, Touch{1, {box.x + box.width / 2, box.y + box.height / 2}});
    }
}

// Keeps the order of Element::all(), because the two looks are compared index by index.
std::vector<std::pair<std::string, Rect>> boxesOfPictures() {
    std::vector<std::pair<std::string, Rect>> boxes;
    for (const Element& element : Element::all()) {
        if (element.kind() != "text" && element.isVisible())
            boxes.emplace_back(element.node->name(), element.box());
    }
    return boxes;
}

/// Shows the screen in the same window at `contentScale` and plays its keyframes to the end.
Look lookAt(int contentScale) {
    // The cache outlives a call. Without this the second look could reuse pictures that the first
    // one decoded for its own content scale.
    TextureCache::shared().purgeUnused();
    // Declared before the scene, so that the scene is destroyed first, while the surface still
    // exists.
    TestSurface surface({800, 480}, contentScale);
    Director::shared().setDrawing(false);
    const ScenePtr scene = makeScene<CelebrationScreen>();
    auto& screen = static_cast<CelebrationScreen&>(*scene->children().front());
    Director::shared().push(scene);

    for (const auto& [element, key] : {std::pair{"logInNow_txt", "menu.background.logInNow_txt"},
                                       {"enterCode_txt", "menu.background.enterCode_txt"}}) {
        const std::string& text = screen.getTextByName(element)->text();
        EXPECT_EQ(text, TXLanguageManager::sharedManager()->getText(key)) << element;
        // The comparison above would also hold if the key had no text, as both sides would then
        // show the same filler.
        EXPECT_THAT(text, testing::Not(testing::AnyOf("", "# MISSING #"))) << element;
    }

    Look look;
    while (screen.completions == 0 && look.framesToComplete < 2 * kLongestTrack) {
        runFrames();
        ++look.framesToComplete;
    }
    // Ten frames past the end would reveal a second report.
    runFrames(10);
    EXPECT_EQ(screen.completions, 1);
    // Taken before the tap below, which changes the running screen.
    look.boxes = boxesOfPictures();

    tapCentreOf("help_btn");
    runFrames(3);
    EXPECT_EQ(runningScreen(), "TorvixerHowToPlay") << "at content scale " << contentScale;
    Director::shared().clear();
    return look;
}

TEST(PackagedScreen, LooksAndPlaysTheSameAtBothContentScales) {
    const Look plain = lookAt(1);
    const Look sharp = lookAt(2);

    EXPECT_EQ(plain.framesToComplete, kLongestTrack);
    EXPECT_EQ(sharp.framesToComplete, kLongestTrack);
    // The loop indexes both lists by the length of the first.
    ASSERT_EQ(plain.boxes.size(), sharp.boxes.size());
    // Two empty lists would agree as well.
    EXPECT_GT(plain.boxes.size(), 20u);
    for (std::size_t i = 0; i < plain.boxes.size(); ++i) {
        const auto& [name, box] = plain.boxes[i];
        const Rect& twin = sharp.boxes[i].second;
        EXPECT_EQ(sharp.boxes[i].first, name);
        // Positions fall on whole pixels, which are half a point at content scale 2.
        for (const auto& [one, other] : {std::pair{box.x, twin.x},
                                         {box.y, twin.y},
                                         {box.width, twin.width},
                                         {box.height, twin.height}}) {
            EXPECT_NEAR(one, other, 1) << name;
        }
    }
}

}  // namespace
}  // namespace torvixer
