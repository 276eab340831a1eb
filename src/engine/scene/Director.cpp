/*
 * Runs each frame: measures the time step, advances the timelines and any transition, changes
 * scene and draws. Requests for another scene only edit the stack and set `waiting_`; the change
 * itself comes after the updates, so `running_` keeps the current scene alive until then. While
 * `outgoing_` is set a transition is under way and both scenes are drawn from.
 */
#include "engine/scene/Director.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/draw/Renderer.h"
#include "engine/scene/Clock.h"
#include "engine/scene/Timeline.h"

namespace torvixer {
namespace {

constexpr int kHighResolutionHeight = 640;
/// A frame that blocked must not swallow the transition or the movement that follows it.
constexpr double kLongestStepSeconds = 0.1;

}  // namespace

Director& Director::shared() {
    static Director instance;
    return instance;
}

void Director::setSurface(int width, int height) {
    surface_ = {static_cast<float>(width), static_cast<float>(height)};
    // A fixed scale of 0 means none. It is read only here, so a new one counts from the next call.
    contentScale_ = fixedScale_ ? fixedScale_ : height >= kHighResolutionHeight ? 2 : 1;
}

void Director::push(ScenePtr scene) {
    if (!scene) return;
    stack_.push_back(std::move(scene));
    waiting_ = Transition{};
}

void Director::pop() {
    if (stack_.size() < 2) return;
    stack_.pop_back();
    waiting_ = Transition{};
}

void Director::replace(ScenePtr scene, Transition transition) {
    if (!scene) return;
    if (!stack_.empty()) stack_.pop_back();
    stack_.push_back(std::move(scene));
    // Of several requests in one frame the last decides the transition, while all their stack
    // edits stand.
    waiting_ = transition;
}

void Director::clear() {
    // `outgoing_` needs no such call, as it left the stage when its transition began.
    if (running_) running_->leaveStage();
    stack_.clear();
    running_.reset();
    outgoing_.reset();
    waiting_.reset();
}

void Director::resume() {
    paused_ = false;
    // The next frame then steps by the frame interval, not by the length of the pause.
    lastFrameTime_.reset();
}

void Director::frame() {
    const double start = Clock::now();
    const double sinceLast = lastFrameTime_ ? start - *lastFrameTime_ : frameInterval_;
    const auto dt = static_cast<float>(std::clamp(sinceLast, 0.0, kLongestStepSeconds));
    lastFrameTime_ = start;

    // The frame that built a scene says nothing about how fast that scene runs.
    bool ordinary = !paused_;
    if (!paused_) {
        Timeline::advanceAll(dt);
        if (outgoing_) advanceTransition(dt);
        ordinary = !waiting_;
        if (waiting_) changeScene();
    }
    draw();
    if (ordinary) count(static_cast<float>((Clock::now() - start) * 1000));
}

void Director::advanceTransition(float dt) {
    transitionElapsed_ += dt;
    // A waiting change cuts the transition short, so the running scene finishes appearing before
    // it has to leave.
    if (!waiting_ && !hasPassed(transition_.seconds, transitionElapsed_)) return;
    outgoing_.reset();
    Renderer::shared().dropFrameSetAside();
    running_->finishAppearing();
}

void Director::changeScene() {
    transition_ = *std::exchange(waiting_, std::nullopt);
    // A push and a pop in one frame leave the same scene on top, which then neither leaves nor
    // enters again. The stack is not empty here, since `waiting_` is set only after a scene is in
    // it.
    if (stack_.back() == running_) return;

    outgoing_ = std::exchange(running_, stack_.back());
    transitionElapsed_ = 0;
    if (outgoing_) outgoing_->leaveStage();
    // Without a transition the old scene is let go before the new one enters.
    if (transition_.kind == Transition::Kind::None) outgoing_.reset();
    running_->enterStage();
    if (!outgoing_) running_->finishAppearing();
}

void Director::draw() {
    if (!drawing_ || !hasSurface()) return;
    Renderer& renderer = Renderer::shared();
    renderer.beginFrame(surface_, contentScale_);
    if (outgoing_) {
        drawTransition(renderer);
    } else if (running_) {
        running_->render(renderer, {});
    }
    renderer.endFrame();
}

void Director::drawTransition(Renderer& renderer) {
    const float progress = std::min(transitionElapsed_ / transition_.seconds, 1.f);
    if (transition_.kind == Transition::Kind::CrossFade) {
        outgoing_->render(renderer, {});
        renderer.setFrameAside();
        running_->render(renderer, {});
        renderer.drawFrameSetAside(1 - progress);
    } else {
        (progress < 0.5f ? outgoing_ : running_)->render(renderer, {});
        const Size window = windowSize();
        // The black cover is half opaque at progress 0.25, full at 0.5, where the scenes swap
        // unseen, and gone at 1.
        renderer.fillRect({0, 0, window.width, window.height}, {}, {0, 0, 0, 1 - std::abs(2 * progress - 1)});
    }
}

void Director::count(float workMs) {
    statistics_.lastMs = workMs;
    statistics_.frames += 1;
    // Updates the mean without keeping a sum: a mean of 10 after one frame and a second frame of
    // 16 give 10 + 6 / 2 = 13. The count must be raised first, or the first frame would divide by
    // zero.
    statistics_.meanMs += (workMs - statistics_.meanMs) / static_cast<float>(statistics_.frames);
}

}  // namespace torvixer
