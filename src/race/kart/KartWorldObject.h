#pragma once

#include <string>

#include "race/kart/KartSmoke.h"
#include "race/world/WorldObject.h"

namespace torvixer {

class KartSurface;

/// A kart as the rest of the world meets it. It turns contacts into grip, boosts, hits and sounds, and once a
/// step it looks after the kart's smoke and jumps and runs the kart's own update. The body belongs to the
/// kart.
class KartWorldObject : public WorldObject {
public:
    /// Belongs to the scene; null after die().
    KartSprite* kart = nullptr;
    /// Stops the smoke during the slow motion after the finish.
    bool effectsOff = false;

    void handleOtherCollisionWithContact(MyContact contact) override;
    void handleCollisionWithWorldObject(WorldObject* other, MyContact contact) override;
    void update(float dt) override;
    Type type() const override { return Type::Kart; }

    void setParticleContainer(Node* container) const { _smoke.addTo(*container); }
    /// Whether the smoke thins out when frames take too long.
    void setShouldOptimise(bool optimise) { _shouldOptimise = optimise; }
    /// Gives the kart its height at once, without easing.
    void updateImmediately() const;
    void die();

    /// The number of contacts that have begun with this kart.
    int notoriety() const { return _notoriety; }

private:
    static constexpr int kJumpSteps = 20;

    void beginContact(WorldObject& other);
    void continueContact(WorldObject& other);
    bool shouldPlaySound() const;
    void playHitSound(const std::string& file);

    void updateKart(float dt);
    float restingSeparation() const;
    void easeSeparation() const;
    void crossRampEdge();
    void jumpOrTremble();
    void countDrift(float driftRatio);

    KartSmoke _smoke;
    bool _kartVisible = true;
    bool _shouldOptimise = true;
    int _optimisationLevel = -1;

    float _surfaceFriction = 1;
    bool _onSlope = false;
    bool _wasOnSlope = false;
    int _jumpFrame = kJumpSteps;  // 0 on the ground

    int _frameCount = 0;
    int _lastSoundFrame = 0;
    int _notoriety = 0;
    /// A drift counts only once it has ended without touching a wall or another kart.
    int _pendingDriftFrames = 0;
};

}  // namespace torvixer
