// Each kart measures its own race by the crossing lines of the racing line's nodes.

#include <fmt/core.h>

#include <algorithm>
#include <utility>

#include "core/state/TXAudioManager.h"
#include "race/TorvixerEngine.h"
#include "race/kart/KartSprite.h"

namespace torvixer {
namespace {

// Caps the loop in updatePosition(), which would otherwise run forever if the kart counted as past
// each node in turn. Crossings beyond sixteen are left for the next step.
constexpr int kMaxNodesPerStep = 16;
constexpr float kSkillAfterTheFinish = 0.4f;
constexpr float kThrottleAfterTheFinish = 0.7f;

const std::string kLapSound = "lapCompleted.wav";

}  // namespace

// Neither nodesTraversed nor laps is reset here.
void KartSprite::setPositionNode(TrackNode* node) {
    _progress.positionNode = node->first();
    _progress.totalNodes = node->getTotalNodes();
    _progress.passedFirstNode = false;
}

// Without an engine this answers 0, and takeBoost() then gives no push.
int KartSprite::racePosition() const {
    return TorvixerEngine::INSTANCE ? TorvixerEngine::INSTANCE->kartPosition(this) : 0;
}

int KartSprite::finishPosition() const {
    return _progress.finishPosition != 0 ? _progress.finishPosition : racePosition();
}

int KartSprite::lapTime(int lap) const {
    return lap >= 0 && lap < std::ssize(_clock.lapTimes) ? _clock.lapTimes[lap] : 0;
}

// With a flying start the clock also pauses between laps, because selectFirstPositionNode() clears
// passedFirstNode until the first node is crossed again.
void KartSprite::runLapClock() {
    if (!_progress.stopped && (!_clock.timeStartsAfterFirstNode || _progress.passedFirstNode))
        ++_clock.lapTime;
}

void KartSprite::updatePosition() {
    const auto hasCrossed = [this] { return _progress.positionNode->isPointInFront(position()); };
    // In reverse the position node becomes the last one crossed instead of the next to cross.
    // Between nodes 4 and 5, the first reversing step goes from 5 back to 4 and stays there until
    // the kart backs over 4. Driving forward again selects 5, so nodesTraversed comes out even.
    if (_motion.reversing) {
        if (!hasCrossed()) selectPreviousPositionNode();
        return;
    }
    for (int crossed = 0; crossed < kMaxNodesPerStep && hasCrossed(); ++crossed) selectNextPositionNode();
}

void KartSprite::selectNextPositionNode() {
    TrackNode* const next = _progress.positionNode->nextNode();
    if (!next) return selectFirstPositionNode();
    _progress.positionNode = next;
    ++_progress.nodesTraversed;
    _progress.passedFirstNode = true;
}

/// Crossing the last node ends the lap.
void KartSprite::selectFirstPositionNode() {
    _progress.positionNode = _progress.positionNode->first();
    ++_progress.nodesTraversed;
    _progress.passedFirstNode = false;
    resetLapTime();
}

/// Reversing over the start never takes a lap back.
void KartSprite::selectPreviousPositionNode() {
    TrackNode* const previous = _progress.positionNode->previousNode();
    if (!previous) return;
    _progress.positionNode = previous;
    --_progress.nodesTraversed;
}

void KartSprite::selectLastPositionNode() {
    _progress.positionNode = _progress.positionNode->last();
    --_progress.nodesTraversed;
}

// laps already names the new lap when this ends. With maxLaps at 3, completing lap 3 makes it 4,
// which is what update() takes as the finish.
void KartSprite::resetLapTime() {
    const int lap = _progress.laps++;
    const int time = std::exchange(_clock.lapTime, 0);
    if (lap < std::ssize(_clock.lapTimes)) _clock.lapTimes[lap] = time;
    // The clock stands still after the finish, so those laps would all take no time.
    if (!_progress.stopped) _clock.bestLap = std::min(_clock.bestLap, time);
    _clock.completedLapsTime += time;

    // An empty path means nothing was recorded, so it is not offered as a ghost.
    if (!_ghost.path.empty()) _ghost.full = true;
    if (playsSounds) TXAudioManager::sharedManager()->playSound(kLapSound, false);
    lapFlags.noteLapEnd(lap, _progress.maxLaps, racePosition());
}

void KartSprite::recordGhostSample() {
    if (!_ghost.recording || _ghost.full || !_progress.passedFirstNode) return;
    _ghost.path.append(position().x, position().y, _rotation);
    _ghost.time = _clock.lapTime;
}

GhostPath KartSprite::removeGhost() {
    _ghost.full = false;
    _ghost.time = 0;
    // The path must be left empty, or the next lap end would mark it full again.
    return std::exchange(_ghost.path, {});
}

void KartSprite::stop() {
    fmt::print("KartSprite::stop\n");
    // Must come before dynamicAI is cleared, since only a kart that kept a schedule reports its
    // time.
    if (_schedule.dynamicAI != 0 && _schedule.checkpointIndex > 0) printFinalTime("# ");
    _schedule.dynamicAI = 0;
    // A skill above 0 hands even the player's kart to the computer driver.
    setAI(kSkillAfterTheFinish);
    setOffset(0);
    setThrottleRatio(kThrottleAfterTheFinish);
    setBrakeRatio(0);
    _progress.stopped = true;
    // Freezes the result, as racePosition() can still change while others race on.
    _progress.finishPosition = racePosition();
}

}  // namespace torvixer
