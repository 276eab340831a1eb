// Ghosts, and the challenge: drivers take turns of one lap against the ghosts of those before them, and at
// the end all the ghosts race each other.

#include <fmt/core.h>

#include <cmath>
#include <utility>

#include "engine/draw/Sprite.h"
#include "race/RaceUnits.h"
#include "race/TorvixerCameraController.h"
#include "race/TorvixerEngine.h"
#include "race/hud/HUDLayer.h"
#include "race/hud/StartLights.h"
#include "race/kart/GhostKartWorldObject.h"
#include "race/kart/KartSprite.h"
#include "race/world/GuideArrows.h"

namespace torvixer {
namespace {

// Counted only while the kart stands still after its turn, so the player can read the message
// before the next driver is called.
constexpr int kTurnEndSteps = 120;
constexpr float kReplayOpacity = 40;
constexpr float kFastestOpacity = 80;
constexpr float kMessageDropSeconds = 0.6f;

}  // namespace

/// Keeps the faster of the new lap and the ghost's, and starts it again beside the player.
void TorvixerEngine::updateGhostWithNodes(GhostPath path, int lapFrames) {
    // True for a driver's first lap, since duplicateGhost lets go of the previous driver's ghost.
    if (!_ghost) {
        _ghost = own(std::make_unique<GhostKartWorldObject>());
        addUpdatable(_ghost);
        _ghostLayer->add(_ghost->kartSprite());
    }
    // A best of 0 means no lap so far, so the first one is accepted. After 900 frames a lap of 880
    // replaces the path, while another 880 does not.
    if (_bestGhostFrames == 0 || lapFrames < _bestGhostFrames) {
        _ghost->setGhostNodes(std::move(path));
        _bestGhostFrames = lapFrames;
    } else {
        // A rejected path was not handed to the ghost, so its nodes are destroyed here.
        path.last()->destroy(true);
    }
    _ghost->selectFirstNode();
    positionGhostsAtStart();
}

void TorvixerEngine::duplicateGhost() {
    // Every driver needs a ghost, even on a level whose lap is over before the first sample.
    if (!_ghost) updateGhostWithNodes({}, 0);
    addGhostKartWorldObject(_ghost);
    // The pointer and the best lap are reset together: the next driver gets a ghost of their own
    // and is not measured against this one.
    _ghost = nullptr;
    _bestGhostFrames = 0;
}

void TorvixerEngine::positionGhostsAtStart() {
    for (GhostKartWorldObject* ghost : keptGhosts()) ghost->selectFirstNode();
}

void TorvixerEngine::hideGhosts(bool hide) {
    for (const auto& look : _ghostLayer->children()) look->setVisible(!hide);
}

void TorvixerEngine::setGhostsOpacity(float opacity) {
    for (GhostKartWorldObject* ghost : keptGhosts()) ghost->kartSprite()->setOpacity(opacity);
}

void TorvixerEngine::resumeChallenge() {
    // Driver 0 means that nobody has had a turn yet; drivers count from 1.
    if (_challengeDriver == 0) {
        doSelectFirstPlayer();
    } else {
        setVisible(true);
    }
}

void TorvixerEngine::doSelectFirstPlayer() {
    LevelUtil::CURRENT_CHALLENGER_ID = _challengeDriver = 1;
    pushDriverBegin();
}

void TorvixerEngine::updateChallenge() {
    if (_replaying) {
        // The replay lasts until the fastest ghost, which _ghost points to here, has finished.
        if (_ghost->isAtTheEnd()) doSelectNextPlayer();
        return;
    }
    if (!_player->stopped()) return;
    hideGhosts(true);
    // A kart waiting at the start is stopped too; without this test its turn would end before it
    // had driven.
    if (!_player->hasPassedFirstNode()) return;
    advanceFinishCounter();
    if (_finishCounter < kTurnEndSteps) return;
    fmt::print("game over versus\n");
    doSelectNextPlayer();
}

// The flag is read after onBeforeSelectNext, which may just have set it. With two challengers, the
// end of turn 2 makes the driver 3 and prepares the replay; the end of a replay prepares it once
// more.
void TorvixerEngine::doSelectNextPlayer() {
    onBeforeSelectNext();
    if (_replaying) {
        setVisible(false);
        positionGhostsAtStart();
        pushDriverEnd();
    } else {
        LevelUtil::CURRENT_CHALLENGER_ID = _challengeDriver;
        pushDriverBegin();
    }
}

void TorvixerEngine::onBeforeSelectNext() {
    if (!_replaying) closeTurn();
    // The bound is needed because the driver number goes on growing with each replay. For a new
    // turn, closeTurn has already moved VARIANT on to the next driver's kart.
    if (++_challengeDriver < std::ssize(LevelUtil::CHALLENGER_VARIANT)) {
        LevelUtil::CHALLENGER_VARIANT[_challengeDriver] = AbstractKartSprite::VARIANT;
    }
    if (_challengeDriver > LevelUtil::NUMBER_OF_CHALLENGERS) {
        prepareReplay();
    } else {
        createPlayer(_rules.playerSlot);
        // An AI of 0 puts the kart under the player's control, as updatePlayer steers it only
        // then.
        _player->setAI(0);
        _startLights = addNew<StartLights>();
    }
    _finishCounter = 0;
    _stepCount = 0;
    hideGhosts(false);
}

// The order matters: the lap time is read before the player is removed, and the variant is stored
// before it moves on to the next.
void TorvixerEngine::closeTurn() {
    LevelUtil::CHALLENGER_TIMES[_challengeDriver] = hundredthsOf(_player->bestLapTime());
    LevelUtil::CHALLENGER_VARIANT[_challengeDriver] = AbstractKartSprite::VARIANT;
    duplicateGhost();
    AbstractKartSprite::nextNonSpecialVariant();
    removePlayer();

    _hud->reset();
    _drivingLineLayer->reset();
    if (_turnMessage) std::exchange(_turnMessage, nullptr)->removeFromParent();
}

void TorvixerEngine::prepareReplay() {
    _replaying = true;
    LevelUtil::challengeSort();
    setGhostsOpacity(kReplayOpacity);

    // Entry 1 of the sorted list is the number of the fastest driver. Drivers count from 1 and
    // ghosts from 0, so driver 3 has ghost 2; this holds only while each turn leaves exactly one
    // ghost, in order.
    _ghost = keptGhosts()[LevelUtil::CHALLENGERS_SORTED_TIMES[1] - 1];
    _ghost->selectFirstNode();
    _ghost->update(0);
    // Comes after setGhostsOpacity, which would make this ghost as faint as the rest.
    _ghost->kartSprite()->setOpacity(kFastestOpacity);
    _camera->setTarget(_ghost->kartSprite().get());
    _camera->updateImmediately(true);
}

void TorvixerEngine::showTurnMessage() {
    _turnMessage = addNew<Sprite>("turn_complete_message.png");
    if (!_turnMessage) return;
    const Size window = size();
    // Starts 60 points beyond the window's height and moves to just over half of it: with a height
    // of 320, from 380 to 168.
    _turnMessage->setPosition({window.width / 2, window.height + 60});
    _turnMessage->run(
        moveTo(kMessageDropSeconds, {window.width / 2, std::round(window.height / 1.9f)}, Ease::BackOut));
}

}  // namespace torvixer
