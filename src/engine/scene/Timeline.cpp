/*
 * Runs the updates, timers and actions of the nodes on stage from one shared list. Each timeline
 * knows its index there as slot_, and advanceAll() gives each its actions first, then the update,
 * then the timers. Stopping writes null instead of erasing, so indices stay valid during a walk.
 */
#include "engine/scene/Timeline.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Node.h"

namespace torvixer {
namespace {

std::vector<Timeline*> onStage;

}  // namespace

void Timeline::advanceAll(float dt) {
    closeGaps();
    // The count is fixed up front, so timelines that resume during the walk wait for the next
    // frame.
    for (size_t i = 0, count = onStage.size(); i < count; ++i) {
        Timeline* timeline = onStage[i];
        if (!timeline) continue;
        // Keeps the node, and with it this timeline, alive if a callback removes it.
        const auto node = timeline->node_.shared_from_this();
        if (!timeline->actions_.empty()) timeline->advanceActions(dt);
        // An action may have just paused the timeline, which empties slot_.
        if (timeline->updating_ && timeline->slot_) node->update(dt);
        if (!timeline->timers_.empty()) timeline->advanceTimers(dt);
    }
}

void Timeline::closeGaps() {
    if (std::erase(onStage, nullptr) == 0) return;
    for (size_t i = 0; i < onStage.size(); ++i) onStage[i]->slot_ = i;
}

void Timeline::resume() {
    if (slot_) return;
    slot_ = onStage.size();
    onStage.push_back(this);
}

void Timeline::pause() {
    if (slot_) onStage[*slot_] = nullptr;
    slot_.reset();
}

void Timeline::startTimer(std::string_view name, float interval, std::function<void()> callback) {
    stopTimer(name);
    timers_.push_back(std::make_shared<Timer>(Timer{std::string(name), interval, std::move(callback)}));
}

void Timeline::stopTimer(std::string_view name) {
    for (auto& timer : timers_) {
        if (timer && timer->name == name) timer.reset();
    }
}

void Timeline::stopTimers() {
    updating_ = false;
    std::fill(timers_.begin(), timers_.end(), nullptr);
}

void Timeline::stopActions() {
    std::fill(actions_.begin(), actions_.end(), nullptr);
}

void Timeline::advanceActions(float dt) {
    for (size_t i = 0, count = actions_.size(); i < count && slot_; ++i) {
        // A copy, since the callback may clear the entry or make the vector reallocate.
        const auto action = actions_[i];
        if (action && action->advance(node_, dt)) actions_[i].reset();
    }
    std::erase(actions_, nullptr);
}

void Timeline::advanceTimers(float dt) {
    for (size_t i = 0, count = timers_.size(); i < count && slot_; ++i) {
        const auto timer = timers_[i];
        if (!timer) continue;
        timer->elapsed += dt;
        if (!hasPassed(timer->interval, timer->elapsed)) continue;
        const bool isLate = timer->interval > 0 && timer->elapsed > timer->interval;
        // Carries the excess over to keep the rhythm: at interval 0.5, an elapsed 1.2 fires once
        // and leaves 0.2. A timer that fires within the tolerance restarts from 0.
        timer->elapsed = isLate ? std::fmod(timer->elapsed, timer->interval) : 0;
        timer->callback();
    }
    std::erase(timers_, nullptr);
}

}  // namespace torvixer
