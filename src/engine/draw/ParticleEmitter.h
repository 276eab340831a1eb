#pragma once

#include "engine/scene/Node.h"

namespace torvixer {

/// Puffs that stay where they were emitted in the parent's space while the emitter moves on. It updates
/// itself every frame while on stage, without allocating.
class ParticleEmitter : public Node {
public:
    enum class Kind { Exhaust, TyreSmoke };

    /// What the next puffs start with. Lengths are points and times seconds.
    struct Settings {
        float emissionRate = 0;
        float angle = 0;  ///< Degrees, counter-clockwise from +x.
        float speed = 0;
        float tangentialAcceleration = 0;
        float life = 0;
        float startSize = 0;
        float endSize = 0;
        ColorF startColor;
        ColorF endColor;
    };

    ParticleEmitter(Kind kind, int totalParticles);

    Settings settings;

    int totalParticles() const { return total_; }
    void setTotalParticles(int total);

    void update(float dt) override;

protected:
    void entered() override { startUpdates(); }
    void draw(Renderer& renderer, const Transform& toWindow) override;

private:
    struct Puff {
        Settings birth;
        Point origin;
        Point travelled;
        Point velocity;
        float turn = 0;  ///< Radians.
        float age = 0;

        void advance(float dt);
    };

    void emit();

    int total_ = 0;
    /// The oldest first.
    std::vector<Puff> puffs_;
    /// The share of the next puff that has built up.
    float due_ = 0;
};

}  // namespace torvixer
