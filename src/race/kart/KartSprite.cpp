/*
 * Runs one race step of a kart and holds its setup, inputs and effects. A kart first waits on the
 * grid with a static body; after that update() takes the clock, steering, driving model, effects,
 * computer driver and progress in a fixed order. The parts share state through the member structs,
 * so a stage sees what earlier ones wrote in the same step. Wall contacts reported between steps
 * count for the next one. The finish is checked near the end, once progress is up to date.
 */
#include "race/kart/KartSprite.h"

#include <box2d/b2_body.h>

#include <algorithm>
#include <cmath>

#include "core/state/TXAudioManager.h"
#include "engine/draw/Sprite.h"
#include "race/RaceUnits.h"
#include "race/world/Box2DUtil.h"
#include "race/world/MathUtil.h"

namespace torvixer {
namespace {

// Three seconds at sixty steps per second. A new boost restarts the count and does not add to it.
constexpr int kBoostSteps = 180;
constexpr float kFastSpeedometerReading = 60;
constexpr float kDriftRatioForFire = 0.01f;
constexpr float kDriftRatioForSkid = 0.2f;

}  // namespace

bool KartSprite::init() {
    AbstractKartSprite::init();
    if (_fire) _fire->setVisible(true);
    return true;
}

void KartSprite::die() {
    // The sound has to stop first, because leaving the scene frees the kart and no member may be
    // used afterwards.
    _engineSound.stop();
    removeFromParent();
}

void KartSprite::applySetup(const AbstractKartDefinition* definition) {
    _definition = definition;
    _tuning = definition->tuning();
    // Puts back the base limit, discarding any rescaling by a computer driver's skill.
    _rotationLimit = _tuning.baseRotationLimit;
}

void KartSprite::setBody(b2Body* body) {
    _body = body;
    if (!body) return;
    body->SetTransform(Box2DUtil::toMetres(position()), 0);
    // A static body is not moved by Box2D; waitOnTheGrid() makes it dynamic.
    body->SetType(b2_staticBody);
}

void KartSprite::onWallGrind() {
    _motion.wallGrinding = true;
    _motion.slide = std::max(_motion.slide - 0.05f, 0.f);
}

void KartSprite::triggerBoost() {
    if (ai() > 0) return;
    _boostFrames = kBoostSteps;
    if (_motion.reversing) {
        _motion.speed = 0;
        _motion.reversing = false;
    }
    if (playsSounds) _engineSound.boost();
}

void KartSprite::setThrottleRatio(float ratio) {
    _inputs.throttleRatio = std::clamp(ratio, 0.f, 1.f);
}

void KartSprite::setBrakeRatio(float ratio) {
    _inputs.brakeRatio = std::clamp(ratio, 0.f, 1.f);
}

void KartSprite::setSteeringRatio(float ratio) {
    _inputs.steeringRatio = std::clamp(ratio, -1.f, 1.f);
}

float KartSprite::speed() const {
    return std::abs(_motion.speed);
}

void KartSprite::setSpeed(float speed) {
    _motion.speed = std::min(speed, _tuning.topSpeed);
}

// 0 at the turning circle speed, 1 at top speed and negative below the former: with 4 and 10, a
// speed of 7 gives 0.5. The two speeds must differ.
float KartSprite::lostGripRatio() const {
    return (speed() - _tuning.turningCircleSpeed) / (_tuning.topSpeed - _tuning.turningCircleSpeed);
}

void KartSprite::update(float dt) {
    ++_start.frameCount;
    followOptimisationLevel();
    if (waitOnTheGrid(dt)) return;

    runLapClock();
    // Taken from the previous step's speed before drive() changes it, so thrust, grip and
    // look-ahead all work with the same ratio.
    _motion.speedRatio = _tuning.topSpeed == 0 ? 0 : std::abs(_motion.speed / _tuning.topSpeed);
    if (_inputs.controlMode != CONTROL_MODE_AUTO_STEER) steerManually();
    if (_line.targetNode) {
        drive();
        updateEffects();
        if (ai() > 0 && _schedule.dynamicAI != 0) updateDynamicAI();
        if (ai() > 0) updateAI();
    }
    updatePosition();
    // Manual steering adds to the heading, so it must start each step from the real facing.
    // Otherwise steering that the kart could not follow would pile up.
    _motion.heading = radians(_rotation);

    recordGhostSample();
    updateEngineSound(dt);
    if (_progress.laps > _progress.maxLaps && !_progress.stopped) stop();
    if (speedometerReading(_motion.speed) >= kFastSpeedometerReading) ++statistics.fastFrames;
    // Cleared only after drive() has used it for drag and spin.
    _motion.wallGrinding = false;
}

void KartSprite::followOptimisationLevel() {
    if (!_shouldOptimise || _effects.appliedOptimisation >= LevelUtil::OPTIMISATION_LEVEL) return;
    // Climbs one level per step, and only reaching level 1 has an effect here.
    if (++_effects.appliedOptimisation != 1) return;
    _effects.showDriftFire = false;
    if (!_fire) return;
    _fire->stopActions();
    _fire->setVisible(false);
}

/// Answers whether the kart is still waiting.
bool KartSprite::waitOnTheGrid(float dt) {
    if (_start.waitCounter > _start.wait) return false;
    // With a wait of 3, three calls answer true and the fourth releases the kart and lets it drive
    // in that same step. The body must be set by then.
    if (++_start.waitCounter > _start.wait) {
        _body->SetType(b2_dynamicBody);
        return false;
    }
    if (_start.waitCounter == 1) updateEngineSound(dt);
    return true;
}

void KartSprite::updateEffects() {
    if (_fire && _effects.showDriftFire) {
        _fire->setRotation(-90 - _motion.direction);
        _fire->setVisible(_motion.driftRatio > kDriftRatioForFire);
        _fire->setScale(_motion.driftRatio * 1.5f + 0.5f);
    }
    if (_wings) _wings->setVisible(_boostFrames > 0);

    const bool skidding = playsSounds && _motion.driftRatio > kDriftRatioForSkid;
    if (skidding && !_effects.skidSoundPlaying)
        TXAudioManager::sharedManager()->playSound("tyreSkid.wav", false);
    // Remembers whether the kart skidded in this step, so the sound starts once per skid and not
    // on every step of it.
    _effects.skidSoundPlaying = skidding;
}

void KartSprite::updateEngineSound(float dt) {
    if (playsSounds) _engineSound.update(dt, _inputs.throttleRatio, _motion.directionChange);
}

}  // namespace torvixer
