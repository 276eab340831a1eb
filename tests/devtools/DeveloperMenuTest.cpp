/*
 * Plays scripts in a developer game and reads the effect of the menu's items from the running
 * engine: its pixels, its physics bodies, the world's transform or the user's record. choose taps
 * one item and returns to the root menu, and startPractice then begins a race, so a setting is
 * chosen before the race that is to show it.
 */
#include <box2d/box2d.h>
#include <gmock/gmock.h>

#include "core/state/LevelUtil.h"
#include "devtools/DevToolsMenu.h"
#include "drive/Elements.h"
#include "engine/draw/Renderer.h"
#include "engine/scene/Director.h"
#include "race/TorvixerEngine.h"
#include "race/kart/KartSprite.h"
#include "services/TXUserManager.h"
#include "support/Journey.h"

namespace torvixer {
namespace {

TEST(PlayerBuild, HasNoWayToTheDeveloperMenu) {
    Journey game;
    game.play("until TorvixerRootMenu\nhidden dev_tools\nopen TorvixerModeSelect\nhidden dev_tools");
}

class DeveloperMenu : public testing::Test {
protected:
    void choose(const std::string& item) {
        game.play("open TorvixerRootMenu\ntap dev_tools\nuntil DevToolsMenu 1\ntap " + item);
        game.play("tap back\nuntil TorvixerRootMenu 1");
    }

    const TorvixerEngine& startPractice() {
        game.play(R"(
set GAME_MODE 1
open TorvixerLoadingScene
await race_btn
tap race_btn
until TorvixerEngine
step 2)");
        return *TorvixerEngine::INSTANCE;
    }

    static Image drawnFrame() {
        Director::shared().setDrawing(true);
        Director::shared().draw();
        Director::shared().setDrawing(false);
        return Renderer::shared().readPixels();
    }

    Journey game{{.width = 800, .height = 480, .developer = true}};
};

TEST_F(DeveloperMenu, DebugDrawPaintsThePhysicsShapesOverTheRace) {
    choose("debug_draw");
    startPractice();

    const Image withShapes = drawnFrame();
    // Two frames drawn without a step between them must be equal, or the difference found below
    // could come from the race and not from the shapes.
    ASSERT_TRUE(drawnFrame().pixels == withShapes.pixels);
    LevelUtil::DEBUG_DRAW = false;

    EXPECT_FALSE(drawnFrame().pixels == withShapes.pixels);
}

TEST_F(DeveloperMenu, ARaceWithoutForegroundObjectsHasFewerBodies) {
    // The count is copied out before choose leaves this race.
    const int withObjects = startPractice().world().GetBodyCount();

    choose("foreground_objects");

    EXPECT_LT(startPractice().world().GetBodyCount(), withObjects);
}

TEST_F(DeveloperMenu, TheViewerPansAndZooms) {
    choose("view_only");
    const Node& world = *startPractice().player()->parent()->parent();
    const Point origin = world.toWindow().apply({});
    const float zoom = world.ancestorScale();

    // The finger goes from x 400 to 460, so the world's origin must shift by the same 60 in window
    // coordinates.
    game.play("touch down 1 400 240\ntouch move 1 400 240\ntouch move 1 460 240\ntouch up 1 460 240\nstep 5");
    EXPECT_NEAR(world.toWindow().apply({}).x, origin.x + 60, 0.01);

    const Point zoomIn = Element::find("right_btn").value().box().centre();
    // The second finger stays down on the button for all ten steps.
    game.play("touch down 2 " + std::to_string(zoomIn.x) + " " + std::to_string(zoomIn.y) + "\nstep 10");
    EXPECT_GT(world.ancestorScale(), zoom);
}

TEST_F(DeveloperMenu, SwitchesShowTheirState) {
    // The reopened menu must show ON again, so the label has to come from the setting and not from
    // the item that was tapped.
    game.play(R"(
open DevToolsMenu
tap debug_draw
expect debug_draw Debug Draw: ON
open DevToolsMenu
expect debug_draw Debug Draw: ON
tap debug_draw
expect debug_draw Debug Draw: OFF
check DEBUG_DRAW false)");
}

TEST_F(DeveloperMenu, ForgetsTheDownloadedLocations) {
    TXUserManager& record = *TXUserManager::sharedManager();
    record.setHasDownloadedLocation("ca", true);

    choose("clear_downloaded_tracks");

    EXPECT_FALSE(record.getHasDownloadedLocation("ca"));
}

TEST_F(DeveloperMenu, AControlModeItemWouldStepThroughTheSchemes) {
    const auto menu = make<DevToolsMenu>();
    const auto item = make<TextItem>("", MenuItem::Handler());
    item->setName("control_mode");
    LevelUtil::CONTROL_MODE = CONTROL_MODE_MANUAL;

    // The item has neither text nor handler and was not added to the menu: its name tells the menu
    // what to do.
    menu->onMenuItemPressed(*item);
    EXPECT_EQ(item->text(), "Control Mode: Manual Tilt");
    menu->onMenuItemPressed(*item);
    EXPECT_EQ(LevelUtil::CONTROL_MODE, CONTROL_MODE_AUTO_STEER);
}

}  // namespace
}  // namespace torvixer
