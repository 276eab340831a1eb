/*
 * Runs a screen's timers, its wait overlay and its change to the next screen. Two flags,
 * `replacing` and `workWaiting`, make acceptsPresses() refuse input while a change or delayed work
 * is pending. Both the change and the work run from timers, some frames after the request.
 */
#include "core/ui/AbstractScene.h"

#include <utility>

#include "core/state/LevelUtil.h"
#include "engine/scene/Director.h"

namespace torvixer {
namespace {

constexpr float kTickSeconds = 1.f / 30;
constexpr float kReplaceTickSeconds = 1.f / 60;
constexpr int kReplaceTicks = 3;
constexpr float kCrossFadeSeconds = 0.2f;
constexpr float kWaitTimeOutSeconds = 5;

}  // namespace

bool AbstractScene::init() {
    if (!DravoMenuScene::init()) return false;
    startTimer("keys", kTickSeconds, [this] {
        // Like a touch, a key must not act on a screen that a tap has just closed or covered.
        if (acceptsPresses() && Director::shared().isSettled()) updateKeys();
    });
    startTimer("counters", kTickSeconds, [this] { updateCredits(); });
    updateCredits();  // The first screen starts the counters at the record's values.
    return true;
}

void AbstractScene::appeared() {
    DravoMenuScene::appeared();
    // A screen that appears while it is being replaced must not start its update again.
    if (replacing) {
        stopUpdates();
    } else if (hasOwnUpdate) {
        startUpdates();
    }
}

void AbstractScene::updateKeys() {
    if (LevelUtil::takeKey(LevelUtil::BUTTON_ACCELERATE_DOWN)) keyAdvancePressed();
}

void AbstractScene::replaceScene(ScenePtr scene) {
    if (replacing || !scene) return;
    replacing = true;
    pendingScene = std::move(scene);
    // Must come before the "replace" timer is started, or it would stop that one too.
    stopAllTimers();
    startTimer("replace", kReplaceTickSeconds, [this] { doReplaceScene(); });
}

void AbstractScene::doReplaceScene() {
    // The first two ticks return and the third replaces, about 3/60 = 0.05 seconds after the
    // request.
    if (++replaceTicks < kReplaceTicks) return;
    // Another tick would pass on `pendingScene` after it has been moved from.
    stopAllTimers();
    Director::shared().replace(std::move(pendingScene), Transition::crossFade(kCrossFadeSeconds));
}

void AbstractScene::runBehindWait(std::function<void()> work) {
    showWaitThen([this, work = std::move(work)] {
        work();
        removeFacebookWait();
    });
}

void AbstractScene::showWaitThen(std::function<void()> work) {
    addFacebookWait();
    workWaiting = true;
    // The delay of one tick lets the overlay be drawn before `work` blocks the thread. Until then
    // `workWaiting` keeps a second tap from queuing more work.
    runAfter(kTickSeconds, [this, work = std::move(work)] {
        workWaiting = false;
        work();
    });
}

void AbstractScene::addFacebookWait() {
    removeFacebookWait();
    useZippedMenu("waiting_for_facebook.zip");
    waitLayer = containerLayer;
    translate("menu.waiting_for_facebook.", {"waiting_txt"});
}

void AbstractScene::addFacebookWaitTimeOut() {
    runAfter(kWaitTimeOutSeconds, [this] { removeFacebookWait(); });
}

void AbstractScene::removeFacebookWait() {
    if (!waitLayer) return;
    // Neither pointer may go on naming the removed layer. With `waitLayer` cleared, a second call,
    // such as a late time-out, does nothing.
    if (containerLayer == waitLayer) containerLayer = nullptr;
    std::exchange(waitLayer, nullptr)->removeFromParent();
}

}  // namespace torvixer
