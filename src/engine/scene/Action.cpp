/*
 * Builds the actions that change a node over time: moves, fades, waits, callbacks and sequences of
 * these. The timed ones share one `advance`, which turns frame times into progress up to 1 and
 * leaves the effect to `start` and `show`. An action keeps its state in itself and never resets
 * it, so each object plays once.
 */
#include "engine/scene/Action.h"

#include <cmath>
#include <numbers>
#include <utility>

#include "engine/scene/Node.h"
#include "engine/scene/Timeline.h"

namespace torvixer {
namespace {

float eased(Ease ease, float t) {
    constexpr float kOvershoot = 1.7f;
    switch (ease) {
        case Ease::Linear: break;
        case Ease::Out: return std::sqrt(t);
        case Ease::SineOut: return std::sin(t * std::numbers::pi_v<float> / 2);
        // Runs from 0 to 1 but passes 1 on the way: at t = 0.5 it is 1 + 0.25 * 0.35, about 1.09.
        case Ease::BackOut: return 1 + (t - 1) * (t - 1) * ((kOvershoot + 1) * (t - 1) + kOvershoot);
    }
    return t;
}

/// Its first frame only starts it, so the time before the start, however long, does not count.
class TimedAction : public Action {
public:
    explicit TimedAction(float seconds) : seconds_(seconds) {}

    bool advance(Node& node, float dt) final {
        if (!std::exchange(started_, true)) {
            start(node);
            return false;
        }
        elapsed_ += dt;
        const bool finished = hasPassed(seconds_, elapsed_);
        // The last frame shows exactly 1, however far the time overshot, so a move ends on its
        // target.
        show(node, finished ? 1 : elapsed_ / seconds_);
        return finished;
    }

private:
    // With both hooks left empty, a TimedAction is a plain delay.
    virtual void start(Node&) {}
    virtual void show(Node&, float /*progress*/) {}

    float seconds_;
    float elapsed_ = 0;
    bool started_ = false;
};

class Move : public TimedAction {
public:
    Move(float seconds, Point target, Ease ease) : TimedAction(seconds), target_(target), ease_(ease) {}

private:
    // Read at the start rather than at creation, so a move later in a sequence sets out from where
    // the earlier one ended.
    void start(Node& node) override { origin_ = node.position(); }
    void show(Node& node, float progress) override {
        node.setPosition(target_ + (origin_ - target_) * (1 - eased(ease_, progress)));
    }

    Point origin_;
    Point target_;
    Ease ease_;
};

class Fade : public TimedAction {
public:
    Fade(float seconds, std::uint8_t target) : TimedAction(seconds), target_(target) {}

private:
    // Throws std::bad_cast for a node that is not tinted, which is what lets `show` use the
    // unchecked cast.
    void start(Node& node) override { origin_ = dynamic_cast<TintedNode&>(node).opacity(); }
    void show(Node& node, float progress) override {
        static_cast<TintedNode&>(node).setOpacity(
            static_cast<std::uint8_t>(std::lerp(origin_, target_, progress)));
    }

    float origin_ = 0;
    float target_;
};

class Call : public Action {
public:
    explicit Call(std::function<void()> callback) : callback_(std::move(callback)) {}

    bool advance(Node&, float) override {
        callback_();
        return true;
    }

private:
    std::function<void()> callback_;
};

class Sequence : public Action {
public:
    explicit Sequence(std::vector<ActionPtr> actions) : actions_(std::move(actions)) {}

    bool advance(Node& node, float dt) override {
        // The next action gets its first call in the same frame, with no time passed: a timed one
        // starts, a callback runs. Only one follows per frame, so of two callbacks and a move, the
        // move starts a frame later.
        if (advanceCurrent(node, dt)) advanceCurrent(node, 0);
        return current_ == actions_.size();
    }

private:
    bool advanceCurrent(Node& node, float dt) {
        if (current_ == actions_.size() || !actions_[current_]->advance(node, dt)) return false;
        ++current_;
        return true;
    }

    std::vector<ActionPtr> actions_;
    size_t current_ = 0;
};

}  // namespace

ActionPtr moveTo(float seconds, Point target, Ease ease) {
    return std::make_unique<Move>(seconds, target, ease);
}

ActionPtr fadeTo(float seconds, std::uint8_t opacity) {
    return std::make_unique<Fade>(seconds, opacity);
}

ActionPtr delay(float seconds) {
    return std::make_unique<TimedAction>(seconds);
}

ActionPtr call(std::function<void()> callback) {
    return std::make_unique<Call>(std::move(callback));
}

ActionPtr sequence(std::vector<ActionPtr> actions) {
    return std::make_unique<Sequence>(std::move(actions));
}

}  // namespace torvixer
