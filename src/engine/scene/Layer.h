#pragma once

#include <span>

#include "engine/scene/Node.h"

namespace torvixer {

/// One finger. Its id stays the same until it ends; its position is in window points, y up.
struct Touch {
    int id = 0;
    Point position;
};

/// The touches of one event; never empty.
using Touches = std::span<const Touch>;

/// A window-sized node, placed by its bottom-left corner, that can take touches and tilt.
class Layer : public Node {
public:
    Layer();

    /// A listening layer gets every touch that no menu took, wherever it falls.
    void setTakesTouches(bool takes) { takesTouches_ = takes; }
    bool takesTouches() const { return takesTouches_; }

    virtual void touchesBegan(Touches) {}
    virtual void touchesMoved(Touches) {}
    virtual void touchesEnded(Touches) {}
    virtual void touchesCancelled(Touches) {}
    /// Reaches every layer on stage: the acceleration in g, positive to the right of the screen.
    virtual void tilted(float /*x*/) {}

private:
    bool takesTouches_ = false;
};

/// The root of a tree that the director can show.
class Scene : public Layer {};

using ScenePtr = std::shared_ptr<Scene>;

/// A scene whose only child is a new `Screen`; null when that could not be made.
template <class Screen>
ScenePtr makeScene() {
    auto scene = make<Scene>();
    return scene->addNew<Screen>() ? scene : nullptr;
}

}  // namespace torvixer
