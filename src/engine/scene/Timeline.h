#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Action.h"

namespace torvixer {

/// Whether a wait is over. Sums of frame times fall a hair short of the waits they are meant to fill.
constexpr bool hasPassed(float wait, float elapsed) {
    constexpr float kToleranceSeconds = 0.001f;
    return elapsed >= wait - kToleranceSeconds;
}

/// The per-frame update, the timers and the actions of one node. The timelines of the nodes on stage stand in
/// one list, so a frame does not have to walk the tree.
///
/// Callbacks may start and stop anything. So whatever is stopped leaves a gap that is closed after the walk,
/// and whatever is being called is held until it returns.
class Timeline {
public:
    explicit Timeline(Node& node) : node_(node) {}
    ~Timeline() { pause(); }
    Timeline(const Timeline&) = delete;
    Timeline& operator=(const Timeline&) = delete;

    static void advanceAll(float dt);

    void resume();
    void pause();

    void setUpdating(bool updating) { updating_ = updating; }
    void startTimer(std::string_view name, float interval, std::function<void()> callback);
    void stopTimer(std::string_view name);
    void stopTimers();
    void run(ActionPtr action) { actions_.push_back(std::move(action)); }
    void stopActions();

private:
    struct Timer {
        std::string name;
        float interval;
        std::function<void()> callback;
        float elapsed = 0;
    };

    static void closeGaps();
    void advanceActions(float dt);
    void advanceTimers(float dt);

    Node& node_;
    /// Where it stands in the list; nothing while it is paused.
    std::optional<size_t> slot_;
    bool updating_ = false;
    std::vector<std::shared_ptr<Timer>> timers_;
    std::vector<std::shared_ptr<Action>> actions_;
};

}  // namespace torvixer
