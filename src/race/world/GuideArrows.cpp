/*
 * Keeps an anchor on the racing line and lays the arrows out from it, one spacing apart. follow()
 * moves the anchor up by at most one spacing a step, and the arrows are placed again only when it
 * moves.
 */
#include "race/world/GuideArrows.h"

#include "engine/draw/Sprite.h"
#include "engine/scene/Director.h"
#include "race/world/MathUtil.h"
#include "race/world/TrackNode.h"

namespace torvixer {
namespace {

constexpr int kArrows = 8;
constexpr float kSpacing = 60;    // points
constexpr int kLongestWalk = 64;  // nodes

}  // namespace

bool GuideArrows::init() {
    for (int count = 0; count < kArrows; ++count) {
        Sprite* const arrow = addNew<Sprite>("guideArrow.png");
        if (arrow) arrow->setScale(static_cast<float>(Director::shared().contentScale()));
    }
    reset();
    return true;
}

void GuideArrows::reset() {
    _anchor = {};
    setVisible(false);
}

void GuideArrows::follow(TrackNode& kartNode) {
    if (!_anchor.node) _anchor.node = kartNode.first();
    Cursor cursor = _anchor;
    // Walks on a copy, so that a kart still short of the spacing's end leaves the anchor
    // untouched.
    if (!cursor.walkOneSpacing(&kartNode)) return;
    // The next spacing begins where this one ended: a carry of 50 becomes -10, as the node lies 10
    // points before that place.
    _anchor = {cursor.node, cursor.carry - kSpacing};
    placeArrows();
}

void GuideArrows::placeArrows() {
    setVisible(true);
    Cursor cursor = _anchor;
    for (const auto& arrow : children()) {
        cursor.walkOneSpacing();
        arrow->setPosition(cursor.endOfSpacing());
        arrow->setRotation(-degrees(cursor.node->angle()));
        cursor.carry -= kSpacing;
    }
}

bool GuideArrows::Cursor::walkOneSpacing(const TrackNode* limit) {
    // The bound ends the walk even where the nodes lie too close together to fill a spacing.
    for (int walked = 0; walked < kLongestWalk; ++walked) {
        if (node == limit) return false;
        const float reached = carry + node->distanceToNext();
        if (reached >= kSpacing) break;
        *this = {node->nextOrFirst(), reached};
    }
    return true;
}

/// The origin, far off the track, when the walk ran out of nodes.
Point GuideArrows::Cursor::endOfSpacing() const {
    if (carry + node->distanceToNext() < kSpacing) return {};
    const Point segment = node->nextNode()->position() - node->position();
    // With a carry of 50 and a segment of 30, the point lies 10 points, a third of the way, along
    // it.
    return node->position() + segment * (kSpacing - carry) / node->distanceToNext();
}

}  // namespace torvixer
