#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Action.h"
#include "engine/scene/Geometry.h"

namespace torvixer {

class Renderer;
class Timeline;

/// Makes a node and runs its init(); null when that fails.
template <class T, class... Arguments>
std::shared_ptr<T> make(Arguments&&... arguments) {
    auto node = std::make_shared<T>(std::forward<Arguments>(arguments)...);
    return node->init() ? node : nullptr;
}

/// One element of the scene tree. A parent owns its children and draws them in order of z, and among equal z
/// in the order they were added. Lengths are points with y up, and a child's origin is its parent's
/// bottom-left corner.
///
/// A node is on stage while its scene is the running one. Its per-frame update, timers and actions run only
/// then, hidden or not, and wait otherwise. Any callback may change the tree freely.
class Node : public std::enable_shared_from_this<Node> {
public:
    Node();
    virtual ~Node();
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;

    /// The second half of construction, run by make().
    virtual bool init() { return true; }

    /// Answers the child for the caller to keep; a null child is passed over.
    template <class T>
    T* add(const std::shared_ptr<T>& child, int z = 0) {
        if (child) adopt(child, z);
        return child.get();
    }
    /// add(make<T>(arguments...))
    template <class T, class... Arguments>
    T* addNew(Arguments&&... arguments) {
        return add(make<T>(std::forward<Arguments>(arguments)...));
    }
    /// Stops the timers and actions of the node and all below it, and frees them unless something else
    /// holds them.
    void removeFromParent();
    void removeAllChildren();
    Node* parent() const { return parent_; }
    const std::vector<std::shared_ptr<Node>>& children() const { return children_; }

    /// What press handlers and scripts know the node by.
    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }

    Point position() const { return position_; }
    void setPosition(Point position) { position_ = position; }
    /// The point, as a share of size(), that stands at position() and about which the node turns and scales.
    Point anchor() const { return anchor_; }
    void setAnchor(Point anchor) { anchor_ = anchor; }
    /// Before scaling.
    Size size() const { return size_; }
    void setSize(Size size) { size_ = size; }
    float scale() const { return scaleX_; }
    float scaleX() const { return scaleX_; }
    float scaleY() const { return scaleY_; }
    void setScale(float scale) { scaleX_ = scaleY_ = scale; }
    void setScaleX(float scale) { scaleX_ = scale; }
    void setScaleY(float scale) { scaleY_ = scale; }
    /// Scales each axis so that the node covers `size`.
    void stretchTo(Size size);
    /// Degrees, clockwise. Transforms read the stored value, whatever an override answers.
    virtual float getRotation() const { return rotation_; }
    virtual void setRotation(float degrees) { rotation_ = degrees; }
    bool isVisible() const { return visible_; }
    void setVisible(bool visible) { visible_ = visible; }
    /// Visible, and so are all its ancestors.
    bool isShown() const;

    Transform toParent() const;
    Transform toWindow() const;
    /// The upright rectangle around the node, in window points.
    Rect windowBox() const { return toWindow().bounds({0, 0, size_.width, size_.height}); }
    bool covers(Point windowPoint) const;
    /// The product of the scales of all ancestors.
    float ancestorScale() const;

    /// Called once a frame between startUpdates() and stopUpdates(); `dt` is in seconds.
    virtual void update(float /*dt*/) {}
    void startUpdates();
    void stopUpdates();
    /// Fires at most once a frame. A timer of the same name is replaced.
    void startTimer(std::string_view name, float interval, std::function<void()> callback);
    /// Includes the per-frame update, but not the actions.
    void stopAllTimers();

    void run(ActionPtr action);
    /// run(sequence(delay(seconds), call(callback))). At least one frame is drawn before the call.
    void runAfter(float seconds, std::function<void()> callback);
    void stopActions();

    bool isOnStage() const { return stage_ != Stage::Off; }

    /// Draws the node and its children, unless it is hidden.
    void render(Renderer& renderer, const Transform& parentToWindow);

protected:
    /// The stage callbacks reach every node of a scene, parents first; an override need not call this class.
    virtual void entered() {}
    /// Follows entered() once the scene's transition, if any, is over.
    virtual void appeared() {}
    /// Also when another scene is pushed over this one.
    virtual void leaving() {}

    /// The node's own picture: above its children of negative z and below the others.
    virtual void draw(Renderer& /*renderer*/, const Transform& /*toWindow*/) {}

    /// Makes position() the bottom-left corner of the unscaled node; the anchor stays the pivot.
    void placeByCorner() { placedByCorner_ = true; }

private:
    friend class Director;
    enum class Stage : std::uint8_t { Off, Entered, Appeared };

    void adopt(const std::shared_ptr<Node>& child, int z);
    void enterStage();
    void finishAppearing();
    void leaveStage();
    void stopEverything();
    void forEachChild(void (Node::*step)());
    Timeline& timeline();

    Point position_;
    Point anchor_;
    Size size_;
    float scaleX_ = 1;
    float scaleY_ = 1;
    float rotation_ = 0;
    int z_ = 0;
    bool visible_ = true;
    bool placedByCorner_ = false;
    Stage stage_ = Stage::Off;
    Node* parent_ = nullptr;
    std::vector<std::shared_ptr<Node>> children_;
    std::unique_ptr<Timeline> timeline_;
    std::string name_;
};

/// A node with a colour and an opacity. Neither reaches its children.
class TintedNode : public Node {
public:
    Color color() const { return color_; }
    virtual void setColor(Color color) { color_ = color; }
    std::uint8_t opacity() const { return opacity_; }
    virtual void setOpacity(std::uint8_t opacity) { opacity_ = opacity; }

protected:
    ColorF tint() const { return ColorF::of(color_, opacity_); }

private:
    Color color_;
    std::uint8_t opacity_ = 255;
};

}  // namespace torvixer
