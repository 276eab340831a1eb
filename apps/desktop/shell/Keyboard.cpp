/*
 * Turns key presses into the LevelUtil flags that menus and the race read. press() sets a flag at
 * once and records the key's State; in a race, beforeFrame() then keeps the flags and the tilt in
 * step with those states. Both call followScene() first, so a new scene starts with its flags
 * cleared.
 */
#include "desktop/shell/Keyboard.h"

#include <utility>

#include "core/state/LevelUtil.h"
#include "engine/input/Input.h"
#include "engine/input/TextInput.h"
#include "engine/scene/Director.h"
#include "race/TorvixerEngine.h"

namespace torvixer {
namespace {

/// Full lock under tilt steering, and a jump that the race's tilt filter takes at once.
constexpr float kLeanInG = 0.4f;

constexpr Key kDrivingKeys[] = {Key::Left, Key::Right, Key::Up, Key::Down, Key::Enter, Key::Space};

bool& menuLatch(Key key) {
    switch (key) {
        case Key::Left: return LevelUtil::BUTTON_LEFT_DOWN;
        case Key::Right: return LevelUtil::BUTTON_RIGHT_DOWN;
        case Key::Up: return LevelUtil::BUTTON_UP_DOWN;
        case Key::Down: return LevelUtil::BUTTON_DOWN_DOWN;
        case Key::Escape: return LevelUtil::BUTTON_START_DOWN;
        default: return LevelUtil::BUTTON_ACCELERATE_DOWN;
    }
}

// Enter and Space fall through to menuLatch's default, so in a race they accelerate just as Up
// does.
bool& raceLatch(Key key) {
    if (key == Key::Up) return LevelUtil::BUTTON_ACCELERATE_DOWN;
    if (key == Key::Down) return LevelUtil::BUTTON_BRAKE_DOWN;
    return menuLatch(key);
}

}  // namespace

void Keyboard::press(Key key) {
    followScene();
    if (TextInput* field = TextInput::focused()) {
        if (key == Key::Enter || key == Key::Escape) field->detachKeyboard();
        return;
    }
    // A second press without a release between them changes nothing.
    if (std::exchange(state(key).held, true)) return;
    // A key pressed and released between two frames is no longer held, but this still makes it
    // drive for one frame.
    state(key).fresh = racing_;
    (racing_ ? raceLatch(key) : menuLatch(key)) = true;
}

void Keyboard::release(Key key) {
    state(key).held = false;
}

void Keyboard::beforeFrame() {
    followScene();
    if (!racing_) return;
    drive();
    lean();
}

void Keyboard::followScene() {
    Scene* scene = Director::shared().runningScene();
    // An expired pointer locks to null, so a new scene at the old one's address still counts as
    // new.
    if (!scene || scene == scene_.lock().get()) return;
    scene_ = scene->weak_from_this();
    racing_ = TorvixerEngine::INSTANCE && TorvixerEngine::INSTANCE->parent() == scene;

    // What one screen left unused must not act on the next.
    for (const Key key : kDrivingKeys) {
        menuLatch(key) = raceLatch(key) = false;
        // held stays as it is, so a key kept down into a race drives from its first frame.
        state(key).fresh = state(key).driving = false;
    }
    menuLatch(Key::Escape) = false;
}

void Keyboard::drive() {
    // Three keys share one latch, so every release comes before every hold.
    for (const Key key : kDrivingKeys) {
        if (state(key).driving) raceLatch(key) = false;
    }
    for (const Key key : kDrivingKeys) {
        State& current = state(key);
        current.driving = std::exchange(current.fresh, false) || current.held;
        if (current.driving) raceLatch(key) = true;
    }
}

void Keyboard::lean() {
    if (LevelUtil::CONTROL_MODE == CONTROL_MODE_MANUAL) return;
    const int side = int{state(Key::Right).driving} - int{state(Key::Left).driving};
    // When the keys are let go, or both are down, one tilt of 0 straightens the kart; after that
    // nothing is sent until a side is pressed.
    if (std::exchange(leaning_, side != 0) || side != 0) Input::tilt(kLeanInG * static_cast<float>(side));
}

}  // namespace torvixer
