#pragma once

#include <memory>

#include "engine/draw/ParticleEmitter.h"

namespace torvixer {

class KartSprite;

/// The smoke of one kart's exhaust and rear tyres. The emitters live in a layer of their own, so that puffs
/// stay on the track while the kart drives on.
class KartSmoke {
public:
    /// The colour of the boost smoke follows AbstractKartSprite::VARIANT as it stands now.
    KartSmoke();

    void addTo(Node& container) const;
    void removeFromParent() const;

    void follow(const KartSprite& kart, bool emitting);
    /// Stops all three emitters until the next follow().
    void pause() const;
    /// Applies what that quality level takes away; it is never given back.
    void updateOptimisation(int level);

private:
    struct Colours {
        ColorF start;
        ColorF end;
    };

    void placeExhaust(const KartSprite& kart, Point forward) const;
    void placeTyreSmoke(ParticleEmitter& tyre, const KartSprite& kart, Point wheel, bool smoking) const;

    std::shared_ptr<ParticleEmitter> _exhaust;
    std::shared_ptr<ParticleEmitter> _tyreSmokeLeft;
    std::shared_ptr<ParticleEmitter> _tyreSmokeRight;
    float _exhaustRate;
    float _tyreSmokeRate;
    Colours _boostColours;
    bool _exhaustOn = true;
    bool _tyreSmokeOn = true;
};

}  // namespace torvixer
