/*
 * Works in two stages on each step: `updateZoom` sets the scale from the kart's speed, then
 * `updatePosition` places the world from the kart's position and heading. Both push their newest
 * value into a fixed history and use the mean, so a change takes effect gradually. An immediate
 * update resets the histories first and skips the easing, which suits a new target.
 */
#include "race/TorvixerCameraController.h"

#include <algorithm>
#include <numeric>

#include "race/kart/KartSprite.h"
#include "race/world/MathUtil.h"

namespace torvixer {
namespace {

constexpr float kZoomAtRest = 1.1f;
/// From a third of top speed on.
constexpr float kZoomAtSpeed = 0.68f;
/// kZoomAtRest - kZoomAtSpeed, written out so that no rounding creeps in.
constexpr float kZoomOutWithSpeed = 0.42f;
constexpr float kZoomEasing = 0.125f;
constexpr float kLookAhead = 30;  // points
constexpr float kLagSteps = 18;
constexpr float kGhostEagerness = 1.25f;

/// Adds the value to the history, in place of the oldest, and answers the mean.
template <class Value, std::size_t Count>
Value pushAndAverage(std::array<Value, Count>& history, Value value) {
    *std::shift_left(history.begin(), history.end(), 1) = value;
    return std::accumulate(history.begin(), history.end(), Value{}) / static_cast<float>(Count);
}

const KartSprite* asRacingKart(const AbstractKartSprite* look) {
    return look->isRacingKart() ? static_cast<const KartSprite*>(look) : nullptr;
}

}  // namespace

// Reads the device scale once, so `resetGameState` must have set it before the camera is made.
TorvixerCameraController::TorvixerCameraController(Node* container)
    : _baseZoom(LevelUtil::DEVICE_SCALE_ADJUSTMENT), _container(container) {
    reset();
}

void TorvixerCameraController::setTarget(const AbstractKartSprite* target) {
    _target = target;
    _smoothedPosition = target ? target->position() : Point{};
}

void TorvixerCameraController::reset() {
    _zoomHistory.fill(_baseZoom * kZoomAtSpeed);
    _offsetHistory.fill({});
}

void TorvixerCameraController::updateImmediately(bool immediate) {
    if (immediate) reset();
    if (!_target) return;
    if (_container->parent()) updateZoom(*_container->parent(), immediate);
    updatePosition(immediate);
}

void TorvixerCameraController::updateZoom(Node& zoomNode, bool immediate) {
    const KartSprite* const kart = asRacingKart(_target);
    // Reaches 1 at a third of top speed. With a top speed of 9, a speed of 1.5 gives 3 * 1.5 / 9 =
    // 0.5 and a zoom of 1.1 - 0.21 = 0.89 times the base.
    const float pace = kart ? std::min(3 * kart->speed() / kart->topSpeed(), 1.f) : 1;
    const float zoom = pushAndAverage(_zoomHistory, (kZoomAtRest - kZoomOutWithSpeed * pace) * _baseZoom);
    zoomNode.setScale(immediate ? zoom : zoomNode.scale() + (zoom - zoomNode.scale()) * kZoomEasing);
}

/// The smoothed position trails a moving kart, so the gap between them points along its way.
void TorvixerCameraController::updatePosition(bool immediate) {
    // Negated, because the world moves the opposite way to bring this point to the middle.
    const Point ahead =
        -(_target->position() + MathUtil::unitVector(radians(_target->getRotation())) * kLookAhead);
    if (immediate) {
        _smoothedPosition = ahead;
        _container->setPosition(ahead);
        return;
    }
    const KartSprite* const kart = asRacingKart(_target);
    // Up to a speed of 8 the gap closes by 1/18 a step; at 16 the eagerness is 2 and it closes by
    // 1/9.
    const float eagerness = kart ? std::max(kart->speed() * 0.125f, 1.f) : kGhostEagerness;
    _smoothedPosition += (ahead - _smoothedPosition) / (kLagSteps / eagerness);
    _container->setPosition(ahead + getTargetPointsAverage(ahead - _smoothedPosition));
}

Point TorvixerCameraController::getTargetPointsAverage(Point offset) {
    return pushAndAverage(_offsetHistory, offset);
}

}  // namespace torvixer
