/*
 * Passes touches, tilt and typed text on to the running scene. A touch gets its owner when it
 * begins, and later phases look that owner up by the touch's id, so a finger that slides off a
 * menu does not start to reach the layers. Menu touches are dealt with one by one, while those of
 * the scene are gathered and handed to each listening layer in one call. The table of owners is
 * shared by all calls and has no lock.
 */
#include "engine/input/Input.h"

#include <algorithm>
#include <map>

#include "engine/input/Menu.h"
#include "engine/input/TextInput.h"
#include "engine/scene/Director.h"

namespace torvixer {
namespace {

/// Who took a touch when it began: a menu, or the layers of a scene. Nobody else hears the rest of it.
struct Owner {
    // Weak, so that a touch does not keep a removed menu or scene alive; the rest of such a touch
    // goes nowhere.
    std::weak_ptr<Menu> menu;
    std::weak_ptr<Node> scene;
};

std::map<int, Owner> owners;

template <class T>
void collect(Node& node, std::vector<std::shared_ptr<T>>& found) {
    // The pointer shares ownership of the node but points at its `T` part.
    if (auto* match = dynamic_cast<T*>(&node)) found.emplace_back(node.shared_from_this(), match);
    for (const auto& child : node.children()) collect(*child, found);
}

/// The running scene's nodes of one class, topmost first; held, because their callbacks may remove them.
template <class T>
std::vector<std::shared_ptr<T>> onStage() {
    std::vector<std::shared_ptr<T>> found;
    if (Scene* scene = Director::shared().runningScene()) collect(*scene, found);
    std::reverse(found.begin(), found.end());
    return found;
}

void deliver(TouchPhase phase, Touches touches, Layer& layer) {
    switch (phase) {
        case TouchPhase::Began: return layer.touchesBegan(touches);
        case TouchPhase::Moved: return layer.touchesMoved(touches);
        case TouchPhase::Ended: return layer.touchesEnded(touches);
        case TouchPhase::Cancelled: return layer.touchesCancelled(touches);
    }
}

}  // namespace

void Input::touch(TouchPhase phase, Touches touches) {
    std::vector<Touch> forLayers;
    for (const Touch& touch : touches) {
        if (phase == TouchPhase::Began ? begin(touch) : proceed(phase, touch)) forLayers.push_back(touch);
    }
    if (forLayers.empty()) return;
    for (const auto& layer : onStage<Layer>()) {
        // Asked again for each layer, because the callback of an earlier one may have removed this
        // layer or begun a scene change.
        if (layer->takesTouches() && layer->isOnStage() && Director::shared().isSettled()) {
            deliver(phase, forLayers, *layer);
        }
    }
}

bool Input::begin(const Touch& touch) {
    // An id that comes again has lost its end somewhere.
    proceed(TouchPhase::Cancelled, touch);
    if (!Director::shared().isSettled()) return false;
    if (const MenuItem* item = itemAt(touch.position)) {
        const auto menu = std::static_pointer_cast<Menu>(item->parent()->shared_from_this());
        // A menu that already follows another finger refuses this one. The touch then has no
        // owner, and the layers do not get it either.
        if (menu->follow(touch)) owners[touch.id].menu = menu;
        return false;
    }
    owners[touch.id].scene = Director::shared().runningScene()->weak_from_this();
    return true;
}

bool Input::proceed(TouchPhase phase, const Touch& touch) {
    const auto found = owners.find(touch.id);
    if (found == owners.end()) return false;
    const auto menu = found->second.menu.lock();
    const auto scene = found->second.scene.lock();
    // Done before the menu is called, since a handler may run arbitrary code; `menu` and `scene`
    // are already held.
    if (phase != TouchPhase::Moved) owners.erase(found);

    if (menu && menu->followedTouch_ == touch.id) {
        if (phase == TouchPhase::Cancelled || !Director::shared().isSettled()) {
            menu->release();
        } else {
            // The drag comes first, so that the press goes to the item under the finger as it
            // lifts: a slide from one item to another presses the second, and lifting beside them
            // presses none.
            menu->drag(touch.position);
            if (phase == TouchPhase::Ended) menu->press();
        }
    }
    // False for a menu's touch, whose `scene` is empty, and for a touch that began on a scene
    // since replaced.
    return scene && scene->isOnStage();
}

void Input::tilt(float x) {
    for (const auto& layer : onStage<Layer>()) layer->tilted(x);
}

void Input::type(std::string_view text) {
    if (TextInput* field = TextInput::focused()) field->type(text);
}

void Input::deleteBackward() {
    if (TextInput* field = TextInput::focused()) field->deleteBackward();
}

MenuItem* Input::itemAt(Point windowPoint) {
    for (const auto& menu : onStage<Menu>()) {
        if (MenuItem* item = menu->itemAt(windowPoint)) return item;
    }
    return nullptr;
}

Point Input::fromPixels(float x, float y) {
    const auto scale = static_cast<float>(Director::shared().contentScale());
    // At scale 2 in a window 320 points high, pixel (200, 100) becomes (100, 320 - 50) = (100,
    // 270).
    return {x / scale, Director::shared().windowSize().height - y / scale};
}

}  // namespace torvixer
