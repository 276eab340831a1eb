/*
 * Keeps three particle emitters at a kart's exhaust pipe and rear wheels and decides which of them
 * smoke. Each follow() moves the emitters to the kart's present place and switches them through
 * their emission rates, where 0 means no new puffs. The constructor saves the original rates so
 * that they can be restored. Tyre smoke, from drifting or boosting, replaces the exhaust while it
 * lasts. Quality levels switch parts off through flags that follow() respects.
 */
#include "race/kart/KartSmoke.h"

#include "race/kart/KartSprite.h"
#include "race/world/MathUtil.h"

namespace torvixer {
namespace {

constexpr int kExhaustParticles = 16;
constexpr int kTyreParticles = 12;
constexpr float kDriftRatioForSmoke = 0.1f;

/// Places on the kart, in points: x ahead of its centre, y to its left.
constexpr Point kExhaustPipe{-30, -8};
constexpr Point kLeftWheel{-20, 12};
constexpr Point kRightWheel{-20, -12};

constexpr std::uint8_t kSmokeOpacity = 229;

// updateOptimisation() compares for equality, so levels 2 and 3 change nothing and a caller that
// skips a level skips its effect. Passing level 4 twice would halve the particles twice.
enum QualityLevel { kNoExhaust = 1, kHalfTheTyreSmoke = 4, kNoTyreSmoke = 5 };

// The left vector is forward turned a quarter counter-clockwise. For a kart facing +x it is +y, so
// the left wheel lies 20 points behind the centre and 12 towards +y.
Point placeOn(const KartSprite& kart, Point forward, Point place) {
    const Point left{-forward.y, forward.x};
    return kart.position() + forward * place.x + left * place.y;
}

}  // namespace

// The rates are read from the finished emitters, so those members must stay declared before the
// rates. One tyre rate serves both sides, as both emitters are of the same kind.
KartSmoke::KartSmoke()
    : _exhaust(make<ParticleEmitter>(ParticleEmitter::Kind::Exhaust, kExhaustParticles)),
      _tyreSmokeLeft(make<ParticleEmitter>(ParticleEmitter::Kind::TyreSmoke, kTyreParticles)),
      _tyreSmokeRight(make<ParticleEmitter>(ParticleEmitter::Kind::TyreSmoke, kTyreParticles)),
      _exhaustRate(_exhaust->settings.emissionRate),
      _tyreSmokeRate(_tyreSmokeLeft->settings.emissionRate) {
    constexpr Colours kFlames{ColorF::of({255, 255, 0}, kSmokeOpacity), ColorF::of({255, 0, 0}, 0)};
    constexpr Colours kGhostly{ColorF::of({117, 250, 255}, kSmokeOpacity), ColorF::of({0, 0, 255}, 0)};
    _boostColours = AbstractKartSprite::VARIANT == AbstractKartSprite::kHalloweenVariant ? kGhostly : kFlames;
}

void KartSmoke::addTo(Node& container) const {
    for (const auto& emitter : {_exhaust, _tyreSmokeLeft, _tyreSmokeRight}) container.add(emitter);
}

void KartSmoke::removeFromParent() const {
    for (const auto& emitter : {_exhaust, _tyreSmokeLeft, _tyreSmokeRight}) emitter->removeFromParent();
}

void KartSmoke::follow(const KartSprite& kart, bool emitting) {
    const Point forward = MathUtil::unitVector(radians(kart.getRotation()));
    placeExhaust(kart, forward);
    // Level 5 has already set all rates to 0, and returning here keeps them there. It therefore
    // silences the exhaust as well.
    if (!_tyreSmokeOn) return;

    const bool smoking = emitting && (kart.driftRatio() > kDriftRatioForSmoke || kart.boostCount() > 0);
    placeTyreSmoke(*_tyreSmokeLeft, kart, placeOn(kart, forward, kLeftWheel), smoking);
    placeTyreSmoke(*_tyreSmokeRight, kart, placeOn(kart, forward, kRightWheel), smoking);
    _exhaust->settings.emissionRate = _exhaustOn && emitting && !smoking ? _exhaustRate : 0;
}

void KartSmoke::placeExhaust(const KartSprite& kart, Point forward) const {
    _exhaust->setPosition(placeOn(kart, forward, kExhaustPipe));
    ParticleEmitter::Settings& puffs = _exhaust->settings;
    puffs.angle = kart.getRotation() + 180;
    // Puffs leave backwards, but keep half the kart's own speed.
    puffs.speed = kart.speed() * LevelUtil::CODE_FRAMERATE * -0.5f + 10;
    puffs.tangentialAcceleration = -5;
    // From 2 at a standstill down to 0.5 at top speed.
    puffs.life = kart.speedRatio() * -1.5f + 2;
}

void KartSmoke::placeTyreSmoke(ParticleEmitter& tyre, const KartSprite& kart, Point wheel,
                               bool smoking) const {
    constexpr Colours kRubber{ColorF::of(kWhite, kSmokeOpacity), ColorF::of(kBlack, 0)};
    const bool boosting = kart.boostCount() > 0;
    // A drift ratio of 0.5 gives 25, so puffs grow from 20 to 30. A boost uses a fixed size
    // whatever the drift.
    const float size = boosting ? 31 : kart.driftRatio() * 30 + 10;
    const Colours& colours = boosting ? _boostColours : kRubber;
    tyre.setPosition(wheel);
    tyre.settings.emissionRate = smoking ? _tyreSmokeRate : 0;
    tyre.settings.startSize = size - 5;
    tyre.settings.endSize = size + 5;
    tyre.settings.startColor = colours.start;
    tyre.settings.endColor = colours.end;
}

// The quality flags stay as they are, so the next follow() restores only what they allow.
void KartSmoke::pause() const {
    _exhaust->settings.emissionRate = 0;
    _tyreSmokeLeft->settings.emissionRate = 0;
    _tyreSmokeRight->settings.emissionRate = 0;
}

void KartSmoke::updateOptimisation(int level) {
    if (level == kNoExhaust) {
        _exhaustOn = false;
        _exhaust->settings.emissionRate = 0;
    } else if (level == kHalfTheTyreSmoke) {
        _tyreSmokeLeft->setTotalParticles(_tyreSmokeLeft->totalParticles() / 2);
        _tyreSmokeRight->setTotalParticles(_tyreSmokeRight->totalParticles() / 2);
    } else if (level == kNoTyreSmoke) {
        _tyreSmokeOn = false;
        pause();
    }
}

}  // namespace torvixer
