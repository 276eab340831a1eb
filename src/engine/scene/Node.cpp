/*
 * Keeps the scene tree, moves nodes on and off the stage, and turns their placement into
 * transforms. Stage steps change stage_ before they call out and reach the children through
 * forEachChild(), because a callback may alter the tree. The timeline is made on first use and
 * holds a place in the frame walk only while the node is on stage. Rendering hands transforms down
 * the tree, while toWindow() gathers them by climbing the parents.
 */
#include "engine/scene/Node.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <memory_resource>
#include <numbers>

#include "engine/scene/Timeline.h"

namespace torvixer {

Node::Node() = default;

Node::~Node() {
    // A child that is held elsewhere outlives this node, and its raw back pointer would dangle.
    for (const auto& child : children_) child->parent_ = nullptr;
}

void Node::adopt(const std::shared_ptr<Node>& child, int z) {
    // Moving a node between parents goes through full removal, so its timers and actions are
    // dropped.
    if (child->parent_) child->removeFromParent();
    child->parent_ = this;
    child->z_ = z;
    // Finds the place after all siblings of equal z: with z values 0, 0, 2, a new 0 goes in at
    // index 2.
    const auto above = std::upper_bound(children_.begin(), children_.end(), z,
                                        [](int value, const auto& sibling) { return value < sibling->z_; });
    children_.insert(above, child);
    // A child that joins late catches up with its parent's stage.
    if (stage_ != Stage::Off) child->enterStage();
    if (stage_ == Stage::Appeared) child->finishAppearing();
}

void Node::removeFromParent() {
    // The parent may hold the last reference; this one keeps the node alive to the end of the
    // function.
    const auto self = shared_from_this();
    leaveStage();
    stopEverything();
    if (parent_) std::erase(parent_->children_, self);
    parent_ = nullptr;
}

void Node::removeAllChildren() {
    forEachChild(&Node::removeFromParent);
}

void Node::forEachChild(void (Node::*step)()) {
    // A step may change the list, or take this node off the stage. The copy of a short list needs no heap.
    using Child = std::shared_ptr<Node>;
    alignas(Child) std::array<std::byte, 8 * sizeof(Child)> room;
    std::pmr::monotonic_buffer_resource memory(room.data(), room.size());
    const Stage stage = stage_;
    for (const Child& child : std::pmr::vector<Child>(children_.begin(), children_.end(), &memory)) {
        // Skips children that an earlier step detached, and all the rest once this node's own
        // stage has changed.
        if (child->parent_ == this && stage_ == stage) (child.get()->*step)();
    }
}

void Node::enterStage() {
    if (stage_ != Stage::Off) return;
    // Set before entered() runs, so that timers started there find the node on stage and a nested
    // call returns at once.
    stage_ = Stage::Entered;
    if (timeline_) timeline_->resume();
    entered();
    // entered() may have taken the node off the stage again.
    if (stage_ != Stage::Off) forEachChild(&Node::enterStage);
}

void Node::finishAppearing() {
    if (stage_ != Stage::Entered) return;
    stage_ = Stage::Appeared;
    appeared();
    forEachChild(&Node::finishAppearing);
}

void Node::leaveStage() {
    if (stage_ == Stage::Off) return;
    stage_ = Stage::Off;
    if (timeline_) timeline_->pause();
    leaving();
    forEachChild(&Node::leaveStage);
}

void Node::stretchTo(Size size) {
    // An axis without length keeps its scale, which avoids a division by zero. A width of 50
    // stretched to 200 gives 4.
    if (size_.width > 0) scaleX_ = size.width / size_.width;
    if (size_.height > 0) scaleY_ = size.height / size_.height;
}

bool Node::isShown() const {
    return visible_ && (!parent_ || parent_->isShown());
}

Transform Node::toParent() const {
    Transform transform{.a = scaleX_, .d = scaleY_};
    if (rotation_ != 0) {
        const float radians = rotation_ * (std::numbers::pi_v<float> / 180);
        const float cosine = std::cos(radians);
        const float sine = std::sin(radians);
        // At 90 degrees the x axis maps to (0, -scaleX_), which points down as y runs up: a
        // clockwise turn.
        transform = {cosine * scaleX_, -sine * scaleX_, sine * scaleY_, cosine * scaleY_};
    }
    const Point pivot{anchor_.x * size_.width, anchor_.y * size_.height};
    // Shifts the node so that its pivot lands on position_, or on position_ + pivot when placed by
    // corner. With width 100, anchor 0.5, scale 2 and position 0, the pivot maps to 100, so tx is
    // -100 by anchor and -50 by corner.
    const Point origin = position_ + ((placedByCorner_ ? pivot : Point{}) - transform.apply(pivot));
    transform.tx = origin.x;
    transform.ty = origin.y;
    return transform;
}

Transform Node::toWindow() const {
    return parent_ ? parent_->toWindow() * toParent() : toParent();
}

bool Node::covers(Point windowPoint) const {
    return Rect{0, 0, size_.width, size_.height}.contains(toWindow().inverse().apply(windowPoint));
}

float Node::ancestorScale() const {
    float product = 1;
    for (const Node* ancestor = parent_; ancestor; ancestor = ancestor->parent_) product *= ancestor->scaleX_;
    return product;
}

Timeline& Node::timeline() {
    if (!timeline_) timeline_ = std::make_unique<Timeline>(*this);
    // Off stage the timeline stays paused until enterStage() resumes it.
    if (isOnStage()) timeline_->resume();
    return *timeline_;
}

void Node::startUpdates() {
    timeline().setUpdating(true);
}

void Node::stopUpdates() {
    if (timeline_) timeline_->setUpdating(false);
}

void Node::startTimer(std::string_view name, float interval, std::function<void()> callback) {
    timeline().startTimer(name, interval, std::move(callback));
}

void Node::stopAllTimers() {
    if (timeline_) timeline_->stopTimers();
}

void Node::run(ActionPtr action) {
    timeline().run(std::move(action));
}

void Node::runAfter(float seconds, std::function<void()> callback) {
    run(sequence(delay(seconds), call(std::move(callback))));
}

void Node::stopActions() {
    if (timeline_) timeline_->stopActions();
}

void Node::stopEverything() {
    stopAllTimers();
    stopActions();
    for (const auto& child : children_) child->stopEverything();
}

void Node::render(Renderer& renderer, const Transform& parentToWindow) {
    if (!visible_) return;
    const Transform transform = parentToWindow * toParent();
    auto child = children_.begin();
    // Relies on the order that adopt() keeps. The iterator lives across draw(), so drawing must
    // not add or remove children.
    for (; child != children_.end() && (*child)->z_ < 0; ++child) (*child)->render(renderer, transform);
    draw(renderer, transform);
    for (; child != children_.end(); ++child) (*child)->render(renderer, transform);
}

}  // namespace torvixer
