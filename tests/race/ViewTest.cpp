/*
 * Checks where things appear in the window: how the camera follows a kart, how fingers move the
 * track in view-only mode, and whether the debug drawing lies on what it describes. Positions are
 * carried from a node to the window by its transform and compared there. The first test drives a
 * camera by hand on bare nodes, while the others let a race do it.
 */
#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "race/TorvixerCameraController.h"
#include "support/TestLevel.h"
#include "support/TestRace.h"
#include "support/TestSurface.h"

namespace torvixer {
namespace {

Point onScreen(const Node& node) {
    return node.toWindow().apply({});
}

TEST(Camera, StartsZoomedOutJustAheadOfTheKartAndZoomsInWhileItStands) {
    const auto zoomNode = make<Node>();
    Node* const world = zoomNode->addNew<Node>();
    const auto kart = make<KartSprite>();
    kart->setPosition({100, -200});
    TorvixerCameraController camera(world);
    camera.setTarget(kart.get());

    camera.updateImmediately(true);
    // The world moves against the kart, so (100, -200) becomes (-100, 200), and a lead of 30
    // points ahead of the kart makes that x -130. The zoom goes to the parent node, which leaves
    // this position unscaled.
    EXPECT_EQ(world->position(), (Point{-130, 200}));
    EXPECT_NEAR(zoomNode->scale(), 0.68, 0.005);

    for (int step = 0; step < 200; ++step) camera.update();
    EXPECT_NEAR(zoomNode->scale(), 1.1, 0.001);
}

TEST(Camera, LeadsAFastKartAndKartsOutOfViewAreHidden) {
    TestLevel::openGround().install();
    const TestRace race(GAME_MODE_GLOBARRA);

    runFrames(600);

    EXPECT_LT(onScreen(race.player()).x, 300);
    EXPECT_TRUE(race.player().isVisible());
    // The last kart in the list is released first, well before the player, so by now it is far
    // ahead and out of view.
    EXPECT_FALSE(race->karts().back()->isVisible());
}

TEST(ViewOnly, AFingerDragsTheTrackAndTheSteeringAreasZoom) {
    LevelUtil::VIEW_ONLY = true;
    TestLevel::circuit().install();
    const TestRace race(GAME_MODE_PRACTICE);
    const Node& world = *race.player().parent()->parent();
    const Point origin = onScreen(world);
    const float zoom = world.ancestorScale();

    // The first move repeats the starting point and adds nothing. The second gives the whole shift
    // of 50 and -20, which the world must follow one to one in window points.
    Input::touch(TouchPhase::Began, {1, {400, 200}});
    for (const Point finger : {Point{400, 200}, Point{450, 180}})
        Input::touch(TouchPhase::Moved, {1, finger});
    runFrames(10);
    EXPECT_NEAR(onScreen(world).x, origin.x + 50, 0.01);
    EXPECT_NEAR(onScreen(world).y, origin.y - 20, 0.01);
    EXPECT_FALSE(race.player().isShown());

    // A new finger id, as the first finger is still down. Ten frames on the button take 0.1 off
    // the zoom, or 0.01 a frame.
    Input::touch(TouchPhase::Began, {2, race.find("left_btn").windowBox().centre()});
    runFrames(10);
    EXPECT_NEAR(world.ancestorScale(), zoom - 0.1, 1e-4);
}

class DebugView : public testing::TestWithParam<int> {};

TEST_P(DebugView, LiesOnTheTrack) {
    TestSurface surface({800, 480}, GetParam());
    TestLevel level = TestLevel::openGround();
    const Point offset{200, 100};
    level.solids = {
        TestLevel::solid("box", {level.grid[0].x + offset.x, level.grid[0].y + offset.y, 20, 20})};
    level.install();
    const TestRace race(GAME_MODE_PRACTICE);
    runFrames();
    // The kart still stands unturned on the pole, so the offset of the solid can be read as a
    // point in the kart's own space.
    const Point box = race.player().toWindow().apply(offset);

    surface.capture();
    // The point must be black without the debug drawing, or the change of colour below could come
    // from something else.
    EXPECT_EQ(surface.colorAt(box), kBlack);
    LevelUtil::DEBUG_DRAW = true;
    surface.capture();
    EXPECT_NE(surface.colorAt(box), kBlack);
}

INSTANTIATE_TEST_SUITE_P(AtScale, DebugView, testing::Values(1, 2), testing::PrintToStringParamName());

}  // namespace
}  // namespace torvixer
