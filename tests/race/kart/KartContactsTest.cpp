/*
 * Hands karts made-up contacts and a quality level, then reads back the grip, hit counts and
 * particle output that result. The first test needs no race: it updates bare kart objects whose
 * emitters hang in a container node. The others start a practice race and call the collision
 * handlers on the player's object directly, running frames where the result shows only after an
 * update.
 */
#include <gtest/gtest.h>

#include "engine/draw/ParticleEmitter.h"
#include "race/kart/KartSprite.h"
#include "race/kart/KartWorldObject.h"
#include "race/world/Box2DUtil.h"
#include "race/world/KartSurface.h"
#include "support/TestLevel.h"
#include "support/TestRace.h"

namespace torvixer {
namespace {

// Both pointers stay null, so the handlers called here have only the flag and the other object to
// go by.
constexpr MyContact kBegins{nullptr, nullptr, true};
constexpr MyContact kLasts{nullptr, nullptr, false};

const ParticleEmitter& emitter(const Node& container, std::size_t index) {
    return dynamic_cast<const ParticleEmitter&>(*container.children().at(index));
}

TEST(KartEffects, EachQualityLevelTakesItsShareOnceAndOnlyFromKartsThatFollowIt) {
    LevelUtil::OPTIMISATION_LEVEL = 8;
    for (const bool follows : {true, false}) {
        SCOPED_TRACE(follows ? "follows the level" : "keeps its effects");
        const auto container = make<Node>();
        KartWorldObject kart;
        kart.setShouldOptimise(follows);
        kart.setParticleContainer(container.get());
        const float exhaustRate = emitter(*container, 0).settings.emissionRate;
        const float tyreRate = emitter(*container, 1).settings.emissionRate;

        // Uncut, a tyre emits 12 particles in these 12 updates. At level 8 it emits 6, so the
        // halving happened once and not again at every update.
        for (int step = 0; step < 12; ++step) kart.update(1.f / 60);

        EXPECT_EQ(emitter(*container, 0).settings.emissionRate, follows ? 0 : exhaustRate);
        for (const std::size_t tyre : {1u, 2u}) {
            EXPECT_EQ(emitter(*container, tyre).totalParticles(), follows ? 6 : 12);
            EXPECT_EQ(emitter(*container, tyre).settings.emissionRate, follows ? 0 : tyreRate);
        }
    }
}

/// The player's kart on open ground, after the start, with contacts handed to it by hand.
class KartContacts : public testing::Test {
protected:
    KartContacts() {
        TestLevel::openGround().install();
        race.emplace(GAME_MODE_PRACTICE);
        runFrames(250);
    }

    KartSprite& kart() const { return race->player(); }
    KartWorldObject& object() const {
        return static_cast<KartWorldObject&>(*Box2DUtil::objectOf(kart().body()));
    }

    // Optional, so that the constructor can install the level first; a plain member would start
    // the race before that.
    std::optional<TestRace> race;
};

TEST_F(KartContacts, ASurfaceNamesItselfAtOnceButGivesItsGripOnlyWhileItLasts) {
    SurfaceGravel gravel;
    object().handleCollisionWithWorldObject(&gravel, kBegins);
    runFrames();
    EXPECT_STREQ(kart().surface(), "gravel");
    EXPECT_EQ(kart().surfaceGrip, 1);

    object().handleCollisionWithWorldObject(&gravel, kLasts);
    runFrames();
    EXPECT_EQ(kart().surfaceGrip, 0.9f);

    // No contact is handed over during these frames, yet the grip stays at 0.9.
    runFrames(5);
    EXPECT_EQ(kart().surfaceGrip, 0.9f);
}

TEST_F(KartContacts, OnlyTheBeginningOfAContactCountsAHit) {
    KartWorldObject otherKart;
    WorldObject tree;
    const int before = object().notoriety();

    object().handleCollisionWithWorldObject(&otherKart, kBegins);
    object().handleOtherCollisionWithContact(kBegins);
    object().handleCollisionWithWorldObject(&tree, kBegins);
    for (int step = 0; step < 3; ++step) {
        object().handleCollisionWithWorldObject(&otherKart, kLasts);
        object().handleOtherCollisionWithContact(kLasts);
        object().handleCollisionWithWorldObject(&tree, kLasts);
    }

    EXPECT_EQ(kart().statistics.kartHits, 1);
    EXPECT_EQ(kart().statistics.wallHits, 1);
    // Three beginnings raise notoriety by 3, though only two of them enter the statistics. The
    // nine lasting calls add nothing.
    EXPECT_EQ(object().notoriety(), before + 3);
}

}  // namespace
}  // namespace torvixer
