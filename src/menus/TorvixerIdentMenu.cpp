/*
 * Covers the ident with the launch picture, holds that for 2.2 seconds, fades it in 1.4 and then
 * cross-fades to the root menu. init lays out the ident, and appeared starts the timing as one
 * action sequence on the launch picture.
 */
#include "menus/TorvixerIdentMenu.h"

#include <algorithm>

#include "core/state/LevelUtil.h"
#include "engine/scene/Director.h"
#include "menus/TorvixerRootMenu.h"

namespace torvixer {
namespace {

constexpr float kHoldSeconds = 2.2f;
constexpr float kFadeSeconds = 1.4f;

Point centreOf(Size size) {
    return {size.width / 2, size.height / 2};
}

}  // namespace

bool TorvixerIdentMenu::init() {
    window = Director::shared().windowSize();
    if (Sprite* ident = addNew<Sprite>("dravo_ident.png")) {
        // The larger ratio fills the window and lets the rest run over: a 400x200 picture in a
        // 480x320 window gets 1.6, not 1.2.
        ident->setScale(std::max(window.width / ident->size().width, window.height / ident->size().height));
        ident->setPosition(centreOf(window));
    }
    return true;
}

const char* TorvixerIdentMenu::launchPicture() const {
    if (LevelUtil::IS_DEVICE_LARGE) return "Default-Portrait~ipad.png";
    return window.width > kSmallDesignSize.width ? "Default-568h@2x.png" : "Default.png";
}

void TorvixerIdentMenu::appeared() {
    Sprite* launch = parent()->addNew<Sprite>(launchPicture());
    // The sequence runs on this sprite, so without it the next scene must be started directly.
    if (!launch) return onIdentFinished();
    // A portrait picture, laid across the window.
    launch->setScale(window.height / launch->size().width);
    // The quarter turn lays the picture's width along the window's height, hence the ratio above.
    launch->setRotation(-90);
    launch->setPosition(centreOf(window));
    launch->run(sequence(delay(kHoldSeconds), fadeTo(kFadeSeconds, 0), call(onIdentFinished)));
}

void TorvixerIdentMenu::onIdentFinished() {
    Director::shared().replace(makeScene<TorvixerRootMenu>(), Transition::crossFade(kFadeSeconds));
}

}  // namespace torvixer
