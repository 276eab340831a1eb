// Puts the karts on the grid and ranks them.

#include <box2d/b2_world.h>
#include <fmt/core.h>

#include <algorithm>
#include <utility>

#include "core/state/TXUserData.h"
#include "race/TorvixerCameraController.h"
#include "race/TorvixerEngine.h"
#include "race/hud/StartLights.h"
#include "race/kart/KartSprite.h"
#include "race/kart/KartWorldObject.h"
#include "race/world/Bodies.h"
#include "race/world/Box2DUtil.h"
#include "race/world/GuideArrows.h"

namespace torvixer {
namespace {

constexpr float kKartDensity = 1.2f;
constexpr float kVersusSkill = 0.9f;

/// The pole leaves at the green light and each slot a little after the one before.
constexpr int waitForSlot(int slot) {
    return StartLights::kGreenStep + 10 * slot;
}

/// From 0.05 at the back of the grid to 1 on the pole.
float levelOfDriver(int fromTheBack, int drivers) {
    // Five drivers get 0.05, 0.2875, 0.525, 0.7625 and 1 from the back to the front. `drivers`
    // must be at least 2, since a single driver would divide 0 by 0; the one-kart versus race
    // takes `kVersusSkill` instead.
    return static_cast<float>(static_cast<double>(fromTheBack) / (drivers - 1) * 0.95 + 0.05);
}

}  // namespace

/// A slot beyond the grid leaves the kart at `fallback`.
Point TorvixerEngine::startPoint(int slot, Point fallback) const {
    if (slot >= 0 && slot < kStartSlots) return _startPositions[slot];
    fmt::print("NO VALID START POSITION FOUND\n");
    return fallback;
}

/// The kart takes the colour that AbstractKartSprite::VARIANT names, and steers along `line`.
KartWorldObject* TorvixerEngine::createKart(Point start, int wait, TrackLine& line) {
    KartWorldObject* const object = own(std::make_unique<KartWorldObject>());
    addWorldObject(object);
    _karts.add(object);
    object->setParticleContainer(_particleLayer);

    KartSprite* const kart = _kartLayer->addNew<KartSprite>();
    object->kart = kart;
    kart->setWait(wait);
    kart->applySetup(_kartDefinition.get());
    kart->setTargetNode(line.first(), true);
    // The position node starts on `_nodes` even when the kart steers along another line, so player
    // and computer karts begin their progress at the same node.
    kart->setPositionNode(_nodes.first());
    kart->setPosition(start);
    kart->setMaxLaps(_rules.laps);

    b2Body* const body = createB2PlayerBody(world(), kart->position());
    Box2DUtil::setObject(body, object);
    kart->setBody(body);
    Box2DUtil::changeBodyDensity(body, kKartDensity);
    return object;
}

void TorvixerEngine::createPlayer(int slot) {
    removePlayer();
    // In a challenge `setUpPlayer` has already put the driver's variant in `VARIANT`, and the
    // choice from the user data must not overwrite it.
    if (GAME_MODE != GAME_MODE_CHALLENGE) {
        AbstractKartSprite::VARIANT = TXUserData::sharedUserData()->getKartVariant(AbstractKartSprite::TYPE);
    }
    // The player waits as if one slot further back: from slot 5 that is 60 steps after
    // `kGreenStep`, while the computer kart in slot 4 waits 40.
    _playerObject = createKart(startPoint(slot, {}), waitForSlot(slot + 1), _nodes);
    _playerObject->setShouldOptimise(false);

    _player = _playerObject->kart;
    _player->playsSounds = true;
    _player->setShouldOptimise(false);
    _player->setRecordGhost(_rules.recordsGhost);
    _player->setTimeShouldStartAfterPassingFirstNode(_rules.flyingStart);

    _camera->setTarget(_player);
    _camera->updateImmediately(true);
    _playerObject->updateImmediately();
}

// Does nothing without a player, which lets the destructor call it even if `init` gave up early.
// The camera lets go of its plain pointer before the kart dies, and `removeWorldObject` comes last
// because it frees the object.
void TorvixerEngine::removePlayer() {
    if (!_player) return;
    _camera->setTarget(nullptr);
    world().DestroyBody(_player->body());
    std::exchange(_player, nullptr)->die();

    _playerObject->die();
    _karts.remove(_playerObject);
    removeWorldObject(std::exchange(_playerObject, nullptr));
}

// Fills the grid from the back, so with five karts the first goes to slot 4 and the last to the
// pole. `start` carries over from one round to the next: a slot beyond the grid reuses the point
// before it.
void TorvixerEngine::createAI(int count) {
    Point start;
    for (int fromTheBack = 0; fromTheBack < count; ++fromTheBack) {
        const int slot = count - 1 - fromTheBack;
        start = startPoint(slot, start);
        AbstractKartSprite::nextNonSpecialVariant();
        KartWorldObject* const object = createKart(start, waitForSlot(slot), _nodes2);
        if (GAME_MODE == GAME_MODE_VERSUS) {
            object->kart->setAI(kVersusSkill);
        } else {
            object->kart->setDynamicAI(levelOfDriver(fromTheBack, count));
        }
        object->updateImmediately();
        addUpdatable(object);
    }
}

void TorvixerEngine::updateDrivingLine() {
    if (_player && _player->currentLapTime() > 0) _drivingLineLayer->follow(*_player->positionNode());
}

// Counts the karts ahead and adds 1. For a kart at 40 nodes, others at 42, at 40 and stopped, at
// 40 and moving, and at 38 make two ahead, so position 3. Moving karts that are level share a
// position.
int TorvixerEngine::kartPosition(const KartSprite* kart) const {
    const auto isAhead = [kart](const KartWorldObject* object) {
        if (!object || object->kart == kart) return false;
        const int lead = object->kart->nodesTraversed() - kart->nodesTraversed();
        return lead > 0 || (lead == 0 && object->kart->stopped());
    };
    return 1 + static_cast<int>(std::ranges::count_if(_karts.entries(), isAhead));
}

std::vector<KartSprite*> TorvixerEngine::karts() const {
    std::vector<KartSprite*> karts;
    for (const KartWorldObject* object : _karts.entries()) {
        if (object) karts.push_back(object->kart);
    }
    return karts;
}

}  // namespace torvixer
