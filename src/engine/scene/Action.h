#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/scene/Geometry.h"

namespace torvixer {

class Node;

/// A change of a node over time, started with Node::run.
class Action {
public:
    virtual ~Action() = default;
    /// Called once a frame; answers whether the action has finished.
    virtual bool advance(Node& node, float dt) = 0;
};

using ActionPtr = std::unique_ptr<Action>;

enum class Ease {
    Linear,
    Out,      ///< The square root of the time: a quick start.
    SineOut,  ///< A quarter of a sine wave.
    BackOut,  ///< Overshoots a little and settles.
};

ActionPtr moveTo(float seconds, Point target, Ease ease = Ease::Linear);
/// For a TintedNode.
ActionPtr fadeTo(float seconds, std::uint8_t opacity);
ActionPtr delay(float seconds);
ActionPtr call(std::function<void()> callback);
ActionPtr sequence(std::vector<ActionPtr> actions);

template <class... Rest>
ActionPtr sequence(ActionPtr first, Rest... rest) {
    std::vector<ActionPtr> actions;
    actions.push_back(std::move(first));
    (actions.push_back(std::move(rest)), ...);
    return sequence(std::move(actions));
}

}  // namespace torvixer
