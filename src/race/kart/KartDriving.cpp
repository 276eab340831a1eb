// The driving model. The feel of the game and every target time depend on these numbers and on their order.

#include <box2d/b2_body.h>
#include <fmt/core.h>

#include <algorithm>
#include <cmath>

#include "race/kart/KartSprite.h"
#include "race/world/Box2DUtil.h"
#include "race/world/MathUtil.h"

namespace torvixer {
namespace {

/// Turns level points per step into metres per second.
constexpr float kMetresPerSecond = LevelUtil::CODE_FRAMERATE / LevelUtil::PPM_RATIO;
constexpr int kMaxAngleCorrections = 256;

/// Steps until a held steering input has its full effect.
constexpr int kSteeringRampSteps = 8;
/// Slower than this, the body's velocity says too little about the direction of travel.
constexpr float kSteadySpeed = 2;
/// Karts with more thrust than this spin their wheels at low speed.
constexpr float kWheelspinAccel = 0.18f;
constexpr float kMaxThrustSwing = 0.1f;  // radians per step
constexpr float kReverseThrust = 0.6f;   // share of `accel`

constexpr float kSlideGain = 0.008f;     // per step without grip
constexpr float kSlideRecovery = 0.04f;  // per step with grip
constexpr float kMaxFollowGripping = 2;  // degrees per step by which travel follows the facing
constexpr float kMaxFollowSliding = 0.1f;
constexpr float kMinSteeringCosine = 0.1f;
constexpr float kMaxSlipAngle = 1.7f;  // radians between facing and travel

constexpr float kCrawlingDrag = 0.96f;  // shares of speed kept per step
constexpr float kWallDrag = 0.95f;
constexpr float kSpinKept = 0.92f;
constexpr float kSlopePull = 0.05f;  // points per step, each step, towards -y
constexpr float kFullBoost = 0.6f;   // points per step, each step, for the last of the field
constexpr float kFieldSize = 6;

constexpr int signOf(float value) {
    return (value > 0) - (value < 0);
}

}  // namespace

float KartSprite::radianDiff(float a, float b) {
    float difference = b - a;
    for (int corrections = 0; std::abs(difference) > kPi; ++corrections) {
        if (corrections == kMaxAngleCorrections) {
            fmt::print("###### KartSprite::radianDiff: WARNING exceeded limit, {:f},{:f} \n", a, b);
            break;
        }
        difference = MathUtil::wrapOnce(difference);
    }
    return difference;
}

void KartSprite::steerManually() {
    const int rampTarget = signOf(_inputs.steeringRatio) * kSteeringRampSteps;
    _inputs.steeringRamp += std::clamp(rampTarget - _inputs.steeringRamp, -1, 1);
    const float effect = static_cast<float>(std::abs(_inputs.steeringRamp)) / kSteeringRampSteps;
    _motion.heading += -(_inputs.steeringRatio * effect) * radians(_rotationLimit) *
                       (_tuning.baseOversteer + _motion.steeringCosine);
}

void KartSprite::drive() {
    _line.targetPoint = getTargetWithOffset();
    readSpeedFromBody();
    const Angles angles = anglesOfThisStep();
    const float thrustedTravel = applyThrust(angles);
    applyBrakes();
    if (_inputs.controlMode == CONTROL_MODE_AUTO_STEER) advanceTargetNode();
    const float travel = turnWithinGrip(angles, thrustedTravel);
    updateTurning(angles.target + wobble());
    updateDragWithTarget(travel, radians(_rotation));
    if (onSlope) _motion.speed -= std::sin(radians(_rotation)) * kSlopePull;
    writeBody(travel);
}

void KartSprite::readSpeedFromBody() {
    const b2Vec2 velocity = _body->GetLinearVelocity();
    const float speed = velocity.Length() / LevelUtil::CODE_FRAMERATE * LevelUtil::PPM_RATIO;
    _motion.speed = std::max(std::min(speed, _tuning.topSpeed), 0.f);
    if (_motion.reversing) _motion.speed = -_motion.speed;
    if (_motion.speed <= kSteadySpeed) return;
    _motion.direction = degrees(std::atan2(velocity.y, velocity.x));
    if (!_motion.wallGrinding) _rotation = degrees(_body->GetAngle());
}

KartSprite::Angles KartSprite::anglesOfThisStep() const {
    const float target = getTargetRadians();
    const float travel = radians(_motion.direction);
    return {target, travel, radianDiff(travel, target), radianDiff(travel, radians(_rotation))};
}

float KartSprite::thrust() const {
    const float headroom = std::clamp(2 * (1 - _motion.speedRatio), 0.3f, 1.f);
    const auto full = static_cast<float>(_tuning.accel * 1.5 * headroom * _inputs.throttleRatio);
    return _tuning.accel > kWheelspinAccel ? full * std::min(0.6f * _motion.speedRatio + 0.5f, 1.f) : full;
}

/// Thrust acts along the facing, or in a drift more along the direction of travel. Answers that direction, in
/// radians, after the thrust has swung it.
float KartSprite::applyThrust(const Angles& angles) {
    const float push = thrust();
    if (_motion.reversing) {
        _motion.speed = std::min(push + _motion.speed, _tuning.topSpeed);
        return angles.travel;
    }
    const float drift = std::min(_motion.driftRatio * _tuning.driftMultiplier, 1.f);
    const float side = std::sin(angles.travelToFacing) * (1 - drift) * push * surfaceGrip;
    const float forward = _motion.speed + push * (std::cos(angles.travelToFacing) * (1 - drift) + drift);
    _motion.speed = std::min(std::sqrt(side * side + forward * forward), _tuning.topSpeed);

    const float swing = forward == 0 ? 0 : std::atan(side / forward);
    const float travel = angles.travel + std::clamp(swing, -kMaxThrustSwing, kMaxThrustSwing);
    _motion.direction = degrees(travel);
    return travel;
}

/// Only the full brake reverses.
void KartSprite::applyBrakes() {
    const float braking = _tuning.decel * _inputs.brakeRatio;
    if (braking == 0) return;
    float& speed = _motion.speed;
    if (speed > braking) {
        speed -= braking;
    } else if (_inputs.brakeRatio < 1) {
        speed = std::min(speed + braking, 0.f);
    } else {
        speed = std::min(speed, 0.f) - kReverseThrust * _tuning.accel;
    }
}

/// Radians per step.
float KartSprite::turnLimit() const {
    const float limit = radians(_rotationLimit - _tuning.slipRotationModifier * _inputs.throttleRatio -
                                (1 - surfaceGrip) * _tuning.surfaceRotationModifier);
    return _tuning.turningCircleSpeed > speed() ? limit * speed() / _tuning.turningCircleSpeed : limit;
}

/// Turns the direction of travel towards the target, but only to the side that the kart already faces.
float KartSprite::turnWithinGrip(const Angles& angles, float travel) {
    const float limit = turnLimit();
    float turn = std::max(std::min(angles.travelToTarget, limit), -limit);
    if (angles.travelToFacing != 0 && signOf(turn) != signOf(angles.travelToFacing)) turn = 0;
    updateGrip(turn != angles.travelToTarget);

    const float turned = MathUtil::wrapOnce(travel + turn);
    _motion.directionChange = degrees(turned) - _motion.direction;
    _motion.direction = degrees(turned);
    return turned;
}

void KartSprite::updateGrip(bool turnWasLimited) {
    if (turnWasLimited && _motion.speed > _tuning.turningCircleSpeed) {
        ++_motion.lostGripCount;
        _motion.slide = std::min(_motion.slide + kSlideGain, 1.f);
    } else {
        _motion.lostGripCount = 0;
        _motion.slide = std::max(_motion.slide - kSlideRecovery, 0.f);
    }
    _motion.driftRatio = _motion.slide * _motion.speedRatio;
}

/// Radians; five times as large in a full slide.
float KartSprite::wobble() {
    return (1 / (50 - 40 * _motion.slide)) * (_wobbleSource.unit() - 0.5f);
}

/// The direction of travel follows the facing, and the facing turns towards the target.
void KartSprite::updateTurning(float target) {
    const float facing = radians(_rotation);
    const float maxFollow = _motion.lostGripCount > 0 ? kMaxFollowSliding : kMaxFollowGripping;
    const float follow = degrees(radianDiff(radians(_motion.direction), facing) * 0.125f);
    _motion.direction += std::clamp(follow, -maxFollow, maxFollow);

    const float toTarget = std::clamp(radianDiff(facing, target), -kQuarterTurn, kQuarterTurn);
    _motion.steeringCosine = std::max(std::cos(toTarget), kMinSteeringCosine);
    float turn = radians(_rotationLimit) * (_motion.steeringCosine + _tuning.baseOversteer);
    if (speed() / _tuning.turningCircleSpeed < 1) turn = turn * speed() / _tuning.turningCircleSpeed;
    turn = std::min(turn, std::abs(toTarget));

    const float travel = radians(_motion.direction);
    const float slip = radianDiff(travel, toTarget > 0 ? facing + turn : facing - turn);
    setRotation(degrees(travel + std::clamp(slip, -kMaxSlipAngle, kMaxSlipAngle)));
}

void KartSprite::updateDragWithTarget(float travel, float facing) {
    float& speed = _motion.speed;
    if (speed > _tuning.topSpeed * _tuning.tireDragCapRatio) {
        const float slip = std::abs(radianDiff(travel, facing));
        speed = static_cast<float>(speed * (1 - slip / kPi * surfaceGrip * _tuning.tireDrag));
    }
    const float kept = _tuning.accel > speed ? kCrawlingDrag : _tuning.rollingDrag;
    const bool comesToRest = speed < 0.1f * _tuning.accel && speed > 0.1f * _tuning.decel;
    speed = comesToRest ? 0 : (1 - surfaceGrip * (1 - kept)) * speed;
    if (_motion.wallGrinding) speed *= kWallDrag;
}

void KartSprite::writeBody(float travel) {
    const Point velocity = MathUtil::unitVector(travel) * _motion.speed * kMetresPerSecond + takeBoost();
    const b2Vec2 place = _body->GetPosition();
    _body->SetTransform(place, radians(_rotation));
    _body->SetAngularVelocity(_motion.wallGrinding ? 0 : kSpinKept * _body->GetAngularVelocity());
    _body->SetLinearVelocity({velocity.x, velocity.y});
    _motion.reversing = _motion.speed < 0;
    setPosition(Box2DUtil::toPoints(place));
}

/// This step's push in metres per second: the further back in the field, the stronger.
Point KartSprite::takeBoost() {
    if (_boostFrames == 0) return {};
    --_boostFrames;
    const float share = static_cast<float>(racePosition()) / kFieldSize;
    return MathUtil::unitVector(radians(_rotation)) * share * kFullBoost * kMetresPerSecond;
}

}  // namespace torvixer
