/*
 * Simulates and draws short-lived soft blobs. The update step ages and moves the live puffs,
 * removes the spent ones and then emits new ones at a limited rate; drawing reads the same list
 * and derives size and colour from a puff's age. A puff carries a copy of the settings from its
 * birth, so a later change to them affects new puffs only. The puffs share one texture painted in
 * code, which lets the renderer join neighbours in one draw call.
 */
#include "engine/draw/ParticleEmitter.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/draw/Renderer.h"
#include "engine/scene/Random.h"

namespace torvixer {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;

constexpr ParticleEmitter::Settings kExhaust{.emissionRate = 30,
                                             .speed = 10,
                                             .life = 1,
                                             .startSize = 11,
                                             .endSize = 30,
                                             .startColor = {0.85f, 0.87f, 0.92f, 0.26f},
                                             .endColor = {0.75f, 0.77f, 0.82f, 0}};
constexpr ParticleEmitter::Settings kTyreSmoke{.emissionRate = 60,
                                               .life = 0.2f,
                                               .startSize = 15,
                                               .endSize = 25,
                                               .startColor = {1, 1, 1, 0.9f},
                                               .endColor = {1, 1, 1, 0}};

/// How much puffs differ: in size as a share of it, and in velocity in points a second.
constexpr float kSizeSpread = 0.15f;
constexpr float kScatter = 12;

constexpr int kPuffPixels = 64;
/// A puff's size is that of its dense middle; its haze reaches further, and joins a row of puffs into a
/// trail.
constexpr float kHazeReach = 1.5f;
/// A puff swells to its size in this time, so that it does not hide what it comes from.
constexpr float kSwellSeconds = 0.06f;

/// A soft blob with a slightly uneven outline; `offset` runs from -1 to 1 across the picture.
float puffDensity(Point offset) {
    const float angle = std::atan2(offset.y, offset.x);
    // The outline stays between 0.81 and 0.99, so the blob has faded to nothing before the
    // picture's edge and shows no square border.
    const float outline = 0.9f + 0.05f * std::sin(3 * angle) + 0.04f * std::sin(5 * angle + 1);
    // Density is full up to a fifth of the way to the outline. Halfway out, 1.25 * 0.5 gives
    // 0.625, which the smoothing below turns into about 0.68.
    const float inside = std::clamp(1.25f * (1 - std::hypot(offset.x, offset.y) / outline), 0.f, 1.f);
    return inside * inside * (3 - 2 * inside);
}

Image paintPuff() {
    const auto fromCentre = [](int pixel) { return (2 * static_cast<float>(pixel) + 1) / kPuffPixels - 1; };
    Image image = Image::clear(kPuffPixels, kPuffPixels);
    for (int y = 0; y < kPuffPixels; ++y) {
        for (int x = 0; x < kPuffPixels; ++x) {
            image.pixelAt(x, y)[3] =
                static_cast<std::uint8_t>(255 * puffDensity({fromCentre(x), fromCentre(y)}));
        }
    }
    return image;
}

const TexturePtr& puffTexture() {
    static const auto texture = std::make_shared<Texture>(paintPuff(), PixelFormat::RGBA8888, paintPuff);
    return texture;
}

Point direction(float radians) {
    return {std::cos(radians), std::sin(radians)};
}

ColorF mix(ColorF from, ColorF to, float share) {
    return {std::lerp(from.r, to.r, share), std::lerp(from.g, to.g, share), std::lerp(from.b, to.b, share),
            std::lerp(from.a, to.a, share)};
}

}  // namespace

ParticleEmitter::ParticleEmitter(Kind kind, int totalParticles)
    : settings(kind == Kind::Exhaust ? kExhaust : kTyreSmoke) {
    setTotalParticles(totalParticles);
}

// The reserved room is what keeps emit() from allocating. Lowering the total removes no live
// puffs; emission waits until enough of them have died.
void ParticleEmitter::setTotalParticles(int total) {
    total_ = std::max(total, 0);
    puffs_.reserve(total_);
}

void ParticleEmitter::update(float dt) {
    for (Puff& puff : puffs_) puff.advance(dt);
    // Removal comes before emission, so a freed place can be filled in the same frame, and it
    // keeps the age below the life by which draw() divides.
    std::erase_if(puffs_, [](const Puff& puff) { return puff.age >= puff.birth.life; });
    if (settings.emissionRate <= 0 || settings.life <= 0) return;

    // Any faster, and the puffs would run out and come in bursts.
    due_ += dt * std::min(settings.emissionRate, static_cast<float>(total_) / settings.life);
    // With 10 puffs that live 1 s, a rate of 30 is held to 10 a second.
    for (; due_ >= 1 && std::ssize(puffs_) < total_; due_ -= 1) emit();
    // While the list is full, at most one puff stays owed, so no burst follows when places come
    // free.
    due_ = std::min(due_, 1.f);
}

void ParticleEmitter::emit() {
    Puff puff{.birth = settings, .origin = position(), .turn = Random::between(0, 2 * kPi)};
    puff.velocity = direction(settings.angle * kPi / 180) * settings.speed +
                    direction(puff.turn) * Random::between(0, kScatter);
    // One factor serves both sizes, so a puff's growth ratio is kept: 11 to 30 may become 9.35 to
    // 25.5.
    const float size = Random::between(1 - kSizeSpread, 1 + kSizeSpread);
    puff.birth.startSize *= size;
    puff.birth.endSize *= size;
    puffs_.push_back(puff);
}

void ParticleEmitter::Puff::advance(float dt) {
    const float distance = std::hypot(travelled.x, travelled.y);
    // The push is at right angles to the path from the origin: after (3, 4) it points along (-0.8,
    // 0.6). At distance 0 there is no direction and the division would fail.
    if (distance > 0)
        velocity += Point{-travelled.y, travelled.x} * (birth.tangentialAcceleration * dt / distance);
    travelled += velocity * dt;
    age += dt;
}

void ParticleEmitter::draw(Renderer& renderer, const Transform& toWindow) {
    // Taking the emitter's own transform out again leaves parent space, where the puffs' origins
    // are; otherwise old puffs would move along with the emitter.
    const Transform parentToWindow = toWindow * toParent().inverse();
    for (const Puff& puff : puffs_) {
        const float progress = puff.age / puff.birth.life;
        const float size = std::lerp(puff.birth.startSize, puff.birth.endSize, progress);
        // Starts at 30% of the size and is at 65% after 0.03 s.
        const float swell = std::min(0.3f + 0.7f * puff.age / kSwellSeconds, 1.f);
        const Point axis = direction(puff.turn) * (size * swell * kHazeReach);
        const Point centre = puff.origin + puff.travelled;
        renderer.drawQuad(puffTexture(), {0, 0, kPuffPixels, kPuffPixels}, {-0.5f, -0.5f, 1, 1},
                          parentToWindow * Transform{axis.x, axis.y, -axis.y, axis.x, centre.x, centre.y},
                          mix(puff.birth.startColor, puff.birth.endColor, progress));
    }
}

}  // namespace torvixer
