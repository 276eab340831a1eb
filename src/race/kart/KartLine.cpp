// How a kart picks the point of its line to steer at.

#include <box2d/b2_body.h>

#include <algorithm>
#include <cmath>

#include "race/kart/KartSprite.h"
#include "race/world/Box2DUtil.h"
#include "race/world/MathUtil.h"

namespace torvixer {
namespace {

constexpr float kDegreesPerRadian = 57.29578f;
constexpr float kBendLookAhead = 100;  // points
// Bounds the walk where nodes lie so close together that their distances hardly add up.
constexpr int kBendLookAheadNodes = 256;
constexpr float kStraightCurvature = 0.05235988f;  // radians; three degrees
constexpr float kMinShareOfOffset = 0.25f;
constexpr float kMaxOffsetChange = 0.25f;  // points per step

}  // namespace

// Selecting a node also records its distance, which advanceTargetNode() later compares with to see
// how far the kart has closed in.
void KartSprite::setTargetNode(TrackNode* node, bool snap) {
    _line.targetNode = node;
    if (snap) {
        if (_body) {
            _body->SetTransform(Box2DUtil::toMetres(node->position()), 0);
        } else {
            // Without a body the kart itself is placed, and setBody() later brings the body here.
            setPosition(node->position());
        }
        _motion.direction = node->angle() * kDegreesPerRadian;
        _motion.heading = node->angle();
        setRotation(_motion.direction);
    }
    _line.distanceToTarget = node->getDistanceToPoint(position());
}

// Under manual control the target is simply the steered heading. Otherwise it is the angle to
// targetPoint, which drive() must have refreshed first.
float KartSprite::getTargetRadians() const {
    if (_inputs.controlMode != CONTROL_MODE_AUTO_STEER) return _motion.heading;
    const Point toTarget = _line.targetPoint - position();
    return std::atan2(toTarget.y, toTarget.x);
}

/// The target node, moved sideways. A computer driver eases towards the outside of the coming bend.
Point KartSprite::getTargetWithOffset() {
    const float curvature = curvatureAhead();
    // Must precede offsetForBend(), which divides by maxCurvature. This keeps the divisor above
    // zero and the share at 1 or less.
    _line.maxCurvature = std::max(_line.maxCurvature, std::abs(curvature));
    if (ai() == 0) {
        _line.smoothedOffset = _line.offset;
    } else {
        // Closes an eighth of the gap per call, up to the limit: a gap of 1 point moves 0.125, a
        // gap of 16 only 0.25.
        const float change = (offsetForBend(curvature) - _line.smoothedOffset) * 0.125f;
        _line.smoothedOffset += std::clamp(change, -kMaxOffsetChange, kMaxOffsetChange);
    }
    // Sine for x and cosine for y mean an angle clockwise from +y. At 0 the line runs towards +y
    // and a positive offset moves the point towards +x, its right.
    const float right = _line.targetNode->radiansToNext() + kQuarterTurn;
    return _line.targetNode->position() + Point{std::sin(right), std::cos(right)} * _line.smoothedOffset;
}

/// How far the line turns just beyond the target node: radians, positive clockwise.
float KartSprite::curvatureAhead() const {
    float length = 0;
    float curvature = 0;
    TrackNode* node = _line.targetNode;
    for (int visited = 0; visited < kBendLookAheadNodes && length < kBendLookAhead; ++visited) {
        // The last node has no next one, so the walk wraps to the first before reading any
        // distance.
        if (!node->nextNode()) node = node->first();
        length += node->distanceToNext();
        curvature += node->radianRateOfChange();
        node = node->nextNode();
    }
    return curvature;
}

// With an offset of 20 and a sharpest bend of 0.6, a left bend of -0.3 gives 20 * 0.5, so 10
// points to the right. A bend of 0.1 still gets the minimum quarter, 5 to the left.
float KartSprite::offsetForBend(float curvature) const {
    if (std::abs(curvature) <= kStraightCurvature) return 0;
    const float outside = curvature < 0 ? _line.offset : -_line.offset;
    return outside * std::max(std::abs(curvature) / _line.maxCurvature, kMinShareOfOffset);
}

// Runs after drive() has taken this step's angles, so a newly selected node steers the kart from
// the next step on.
void KartSprite::advanceTargetNode() {
    const float ratio = _motion.speedRatio;
    const float lookAhead = ratio < 0.5f ? ratio * 80 + 50 : _motion.speed + 80 + (1 - ratio) * 30;
    const auto distanceTo = [this](Point point) {
        return MathUtil::distanceBetweenPoints(point, position());
    };

    // On a tiny line every node may be within reach, so the search ends after one round.
    const TrackNode* const start = _line.targetNode;
    while (distanceTo(_line.targetPoint) < lookAhead) {
        selectNextNode();
        _line.targetPoint = getTargetWithOffset();
        if (_line.targetNode == start) break;
    }

    // A next node that is nearer than the target means the kart is already passing the target.
    if (distanceTo(_line.targetNode->nextOrFirst()->position()) < distanceTo(_line.targetNode->position())) {
        selectNextNode();
    }
    const float distance = distanceTo(_line.targetNode->position());
    const bool closedInByASegment = distance < _line.distanceToTarget - _line.targetNode->distanceToNext();
    if (distance > lookAhead + _tuning.topSpeed && closedInByASegment) selectNextNode();
}

}  // namespace torvixer
