/*
 * Sends touches and typed text through Input and checks who receives them: a menu item, the layer
 * behind it, a text field or nobody. Items add their names to pressed and the layer adds signed
 * touch ids to heard, so the two lists together tell where a touch went. A pushed scene takes over
 * only when frames run, which is why the fixture runs them before a test sends its first touch.
 */
#include "engine/input/Input.h"

#include <gmock/gmock.h>

#include "engine/draw/Sprite.h"
#include "engine/input/Menu.h"
#include "engine/input/TextInput.h"
#include "support/Frames.h"
#include "support/TestFiles.h"

namespace torvixer {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using enum TouchPhase;

struct ListeningLayer : Layer {
    void touchesBegan(Touches touches) override { heard.push_back(touches[0].id); }
    void touchesEnded(Touches touches) override { heard.push_back(-touches[0].id); }

    /// The id of a touch that began, minus the id of one that ended.
    std::vector<int> heard;
};

class Touching : public testing::Test {
protected:
    Touching() {
        // The picture has to exist before addItem names it. At 40 pixels a side, items at kLeft
        // and kRight, 100 apart, do not overlap.
        writePackagedFile("key.png", makePng(40, 40));
        Director::shared().setSurface(800, 480);
        Director::shared().setDrawing(false);
        layer = scene->addNew<ListeningLayer>();
        layer->setTakesTouches(true);
        Director::shared().push(scene);
        runFrames();
    }

    ImageItem* addItem(Menu* menu, const std::string& name, Point position) {
        // The menu owns the item, so the pointer is good only while the item stays in its menu.
        // The handler asks the sender for its name at the moment of the press.
        auto* item = menu->addNew<ImageItem>("key.png", "key.png", "key.png",
                                             [this](MenuItem& sender) { pressed.push_back(sender.name()); });
        item->setName(name);
        item->setPosition(position);
        return item;
    }
    static void tap(Point position) {
        // Both halves carry id 1, so a layer that hears a whole tap notes 1 and then -1.
        Input::touch(Began, {1, position});
        Input::touch(Ended, {1, position});
    }

    static constexpr Point kLeft{100, 100};
    static constexpr Point kRight{200, 100};
    ScenePtr scene = make<Scene>();
    // Owned by the scene, which is built by its initializer before the constructor body adds the
    // layer.
    ListeningLayer* layer;
    std::vector<std::string> pressed;
};

TEST_F(Touching, TheTopmostItemThatIsShownAndEnabledWinsAndTheLayerGetsTheRest) {
    auto* bottomMenu = layer->addNew<Menu>();
    auto* topMenu = layer->addNew<Menu>();
    auto* bottom = addItem(bottomMenu, "bottom", kLeft);
    addItem(topMenu, "middle", kLeft);
    auto* top = addItem(topMenu, "top", kLeft);

    // An opacity of 0 does not count as hidden, so this tap still presses "top". Disabling that
    // item passes the next tap to "middle", and hiding its menu passes the third to "bottom".
    top->setOpacity(0);
    tap(kLeft);
    top->setEnabled(false);
    tap(kLeft);
    topMenu->setVisible(false);
    tap(kLeft);
    EXPECT_THAT(layer->heard, IsEmpty());
    bottom->setVisible(false);
    tap(kLeft);

    EXPECT_THAT(pressed, ElementsAre("top", "middle", "bottom"));
    EXPECT_THAT(layer->heard, ElementsAre(1, -1));
}

TEST_F(Touching, AMenuFollowsOneTouchAcrossItsItemsThroughTheScenesTransform) {
    auto* menu = layer->addNew<Menu>();
    auto* left = addItem(menu, "left", kLeft);
    auto* right = addItem(menu, "right", kRight);
    const Point shift{0, 200};
    scene->setPosition(shift);

    Input::touch(Began, {1, kLeft + shift});
    // The menu is already following touch 1, so touch 2 neither presses "right" nor falls through
    // to the layer. That is why "right" is pressed once in the end and heard stays empty.
    Input::touch(Began, {2, kRight + shift});
    Input::touch(Ended, {2, kRight + shift});
    EXPECT_TRUE(left->isSelected());
    Input::touch(Moved, {1, kRight + shift});
    EXPECT_FALSE(left->isSelected());
    EXPECT_TRUE(right->isSelected());
    Input::touch(Ended, {1, kRight + shift});

    EXPECT_THAT(pressed, ElementsAre("right"));
    EXPECT_THAT(layer->heard, IsEmpty());
}

TEST_F(Touching, NoTouchCrossesAChangeOfScene) {
    auto* item = addItem(layer->addNew<Menu>(), "item", kLeft);
    // Touch 2 is held by the item and touch 3 by the layer when the scene changes. Their ends come
    // after the fade and must reach neither scene, so heard keeps 3 and never gets -3.
    Input::touch(Began, {2, kLeft});
    Input::touch(Began, {3, kRight});

    const auto next = make<Scene>();
    auto* nextLayer = next->addNew<ListeningLayer>();
    nextLayer->setTakesTouches(true);
    Director::shared().replace(next, Transition::fade(0.5f));
    tap(kRight);
    runFrames(5);
    EXPECT_FALSE(item->isSelected());
    tap(kRight);
    runFrames(30);
    Input::touch(Ended, {2, kLeft});
    Input::touch(Ended, {3, kRight});

    EXPECT_THAT(pressed, IsEmpty());
    EXPECT_THAT(layer->heard, ElementsAre(3));
    EXPECT_THAT(nextLayer->heard, IsEmpty());
}

TEST_F(Touching, AHandlerMaySwapItsPicturesAndRemoveItsMenu) {
    using Look = ImageItem::Look;
    std::vector<int> opacities;
    auto* item = layer->addNew<Menu>()->addNew<ImageItem>("key.png", "key.png", [&](MenuItem& sender) {
        auto& self = static_cast<ImageItem&>(sender);
        // Takes the running item out of its menu. The item and this handler must both outlive the
        // call, because the lines below still use them.
        layer->removeAllChildren();
        // The new picture must take over the item's opacity of 170, not keep that of a fresh
        // sprite.
        self.setPicture(Look::Normal, make<Sprite>("key.png"));
        opacities = {self.picture(Look::Normal)->opacity(), self.picture(Look::Selected)->opacity()};
    });
    item->setPosition(kLeft);
    item->setOpacity(170);

    tap(kLeft);

    EXPECT_THAT(opacities, ElementsAre(170, 170));
}

TEST_F(Touching, OneFieldHasTheKeyboardUntilEnterOrLeaving) {
    auto* first = layer->addNew<TextInput>("name", "any", 20);
    auto* second = layer->addNew<TextInput>("code", "any", 20);
    first->attachKeyboard();
    first->setValue("Zo");
    Input::type("ëé");
    // Deletes a whole character: é is two bytes in UTF-8, and both go.
    Input::deleteBackward();
    EXPECT_EQ(first->value(), "Zoë");
    EXPECT_EQ(second->text(), "code");

    second->attachKeyboard();
    EXPECT_FALSE(first->hasKeyboard());
    // The line feed ends the entry and gives up the keyboard, so neither the rest of this text nor
    // the next call reaches a field.
    Input::type("42\nignored");
    Input::type("ignored");
    EXPECT_EQ(second->value(), "42");

    first->attachKeyboard();
    Director::shared().push(make<Scene>());
    runFrames();
    EXPECT_EQ(TextInput::focused(), nullptr);
}

}  // namespace
}  // namespace torvixer
