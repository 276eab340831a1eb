/*
 * Gathers what contacts report and applies it to the kart once a step. The contact handlers set
 * friction and the slope flag, count hits and discard pending drift; update() then passes grip and
 * slope on, eases the slices, advances the jump, runs the kart's own update and banks finished
 * drifts. The slope flag lasts one step, so a continuing contact has to set it again, while the
 * friction stays as the last surface left it.
 */
#include "race/kart/KartWorldObject.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "core/state/TXAudioManager.h"
#include "engine/scene/Random.h"
#include "race/kart/KartSprite.h"
#include "race/world/KartSurface.h"
#include "race/world/MathUtil.h"

namespace torvixer {
namespace {

constexpr int kStepsBetweenHitSounds = 30;
constexpr float kCountedDriftRatio = 0.1f;

/// Points between a kart's slices, before the camera's zoom.
constexpr float kFlatSeparation = 1.8f;
constexpr float kRampSeparation = 0.1f;
constexpr float kMaxSeparationChange = 0.09f;  // per step

constexpr float kJumpHeight = 6;  // points
constexpr float kJumpSpeed = 2;   // points per step

/// The camera's zoom, whatever the size of the window.
float getParentScale(const Node& node) {
    return node.ancestorScale() / LevelUtil::DEVICE_SCALE_ADJUSTMENT;
}

}  // namespace

void KartWorldObject::handleOtherCollisionWithContact(MyContact contact) {
    if (contact.isNew) {
        ++_notoriety;
        ++kart->statistics.wallHits;
        if (shouldPlaySound()) {
            _lastSoundFrame = _frameCount;
            // Silent up to a speed ratio of 0.1; a ratio of 0.6 gives a gain of 0.5.
            const float gain = std::max(kart->speedRatio() - 0.1f, 0.f);
            TXAudioManager::sharedManager()->playSound("hitWall.wav", 1, 1, gain, false);
        }
    }
    kart->onWallGrind();
    _pendingDriftFrames = 0;
}

void KartWorldObject::handleCollisionWithWorldObject(WorldObject* other, MyContact contact) {
    if (contact.isNew) {
        beginContact(*other);
    } else {
        continueContact(*other);
    }
}

void KartWorldObject::beginContact(WorldObject& other) {
    ++_notoriety;
    if (other.type() == Type::Surface) {
        const auto& surface = static_cast<const KartSurface&>(other);
        kart->setSurface(surface.name);
        if (surface.isBoost) kart->triggerBoost();
    } else if (other.type() == Type::Kart) {
        playHitSound("hitKart.wav");
        ++kart->statistics.kartHits;
    } else {
        playHitSound("hitObject.wav");
    }
}

void KartWorldObject::continueContact(WorldObject& other) {
    if (other.type() == Type::Surface) {
        const auto& surface = static_cast<const KartSurface&>(other);
        _surfaceFriction = surface.friction;
        if (surface.isSloped) _onSlope = true;
    } else if (other.type() == Type::Kart) {
        _pendingDriftFrames = 0;
    }
}

bool KartWorldObject::shouldPlaySound() const {
    // A hit sound at step 100 holds back the next until step 131. Both counts start at 0, so the
    // first 30 steps are silent too.
    return kart->playsSounds && _frameCount - _lastSoundFrame > kStepsBetweenHitSounds;
}

void KartWorldObject::playHitSound(const std::string& file) {
    if (!shouldPlaySound()) return;
    _lastSoundFrame = _frameCount;
    TXAudioManager::sharedManager()->playSound(file, false);
}

void KartWorldObject::update(float dt) {
    // The level climbs from -1 by one per step until it reaches the global one, and never falls.
    if (_shouldOptimise && _optimisationLevel < LevelUtil::OPTIMISATION_LEVEL) {
        _smoke.updateOptimisation(++_optimisationLevel);
    }
    ++_frameCount;
    if (kart) updateKart(dt);
    _onSlope = false;
}

void KartWorldObject::updateKart(float dt) {
    const float driftRatio = kart->driftRatio();
    easeSeparation();
    kart->surfaceGrip = _surfaceFriction;
    kart->onSlope = _onSlope;
    _smoke.follow(*kart, _kartVisible && !effectsOff);
    if (_onSlope != _wasOnSlope) crossRampEdge();
    jumpOrTremble();

    kart->update(dt);

    // The exchange stores the new visibility and yields the old one, so the smoke pauses in the
    // step where the two differ, whether the kart appears or vanishes.
    if (std::exchange(_kartVisible, kart->isVisible()) != kart->isVisible()) _smoke.pause();
    countDrift(driftRatio);
}

/// The nearer the camera, the higher the kart looks.
float KartWorldObject::restingSeparation() const {
    return (_onSlope ? kRampSeparation : kFlatSeparation) * getParentScale(*kart);
}

void KartWorldObject::updateImmediately() const {
    if (kart) kart->setLayerSeparation(restingSeparation());
}

void KartWorldObject::easeSeparation() const {
    const bool rising = _jumpFrame > 0 && _jumpFrame <= kJumpSteps / 2;
    // Jump frames 1 to 10 leave the separation frozen; it eases again as the kart comes down.
    if (rising) return;
    const float separation = kart->layerSeparation();
    // A tenth of the gap per step, within the limit: at a zoom of 1, going from 0.1 to 1.8 starts
    // at 0.17, which is cut to 0.09.
    const float change = (restingSeparation() - separation) / 10;
    kart->setLayerSeparation(separation + std::clamp(change, -kMaxSeparationChange, kMaxSeparationChange));
}

/// Ramps rise towards +y, so a kart that meets one heading the other way drops onto it.
void KartWorldObject::crossRampEdge() {
    _wasOnSlope = _onSlope;
    // Sounds on leaving a ramp as well, and does not restart the wait between hit sounds.
    if (shouldPlaySound()) TXAudioManager::sharedManager()->playSound("onToRamp.wav", 1, 1, 1, false);
    if (_onSlope && kart->direction() < 0 && kart->speed() > kJumpSpeed) _jumpFrame = 1;
}

void KartWorldObject::jumpOrTremble() {
    if (_jumpFrame == 0) {
        kart->setJumpAmount(Random::unit() * (0.5f + 0.3f * kart->speedRatio() + 1.2f * kart->driftRatio()));
    } else if (_jumpFrame <= kJumpSteps) {
        // Frame 10 gives the full 6 points and frame 20 comes back to about 0, where the lower
        // bound absorbs rounding.
        const auto arc = static_cast<float>(std::sin(kPi * _jumpFrame++ / kJumpSteps));
        kart->setJumpAmount(std::max(0.f, kJumpHeight * arc));
    } else {
        kart->setJumpAmount(0);
        _jumpFrame = 0;
    }
}

void KartWorldObject::countDrift(float driftRatio) {
    // Ratios above 0 and up to 0.1 neither add a frame nor end the drift: 0.3, 0.05, 0.2, 0 banks
    // two frames.
    if (driftRatio > kCountedDriftRatio) {
        ++_pendingDriftFrames;
    } else if (driftRatio <= 0) {
        kart->statistics.driftFrames += std::exchange(_pendingDriftFrames, 0);
    }
}

void KartWorldObject::die() {
    // update() tests for this null and leaves the kart alone from then on.
    kart = nullptr;
    _smoke.removeFromParent();
}

}  // namespace torvixer
