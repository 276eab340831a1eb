// The computer driver: it steers like any kart that follows its line, and works the pedals by its skill.

#include <fmt/core.h>

#include <algorithm>

#include "race/kart/KartSprite.h"

namespace torvixer {
namespace {

enum KartClass { kClub = 1, kSuper = 2, kExtreme = 3 };

// adjustSkill() clamps to this very constant, which is what lets the other methods test for the
// weakest driver with ==.
constexpr float kWeakestSkill = 0.1f;
constexpr float kLowestStartingSkill = 0.15f;
constexpr float kHighestStartingSkill = 0.95f;
constexpr float kSkillChange = 0.05f;  // per checkpoint

/// A driver who takes over during the first second leaves the grid at full throttle.
constexpr int kOpeningSteps = 60;
/// Steps of lost grip.
constexpr int kBrakeAfter = 60;
constexpr int kWeakestPanicsAfter = 20;
/// The weakest driver's top speed falls to a tenth over most of these steps.
constexpr float kWeakestFadeSteps = 1200;

// A driver up to this far ahead or behind keeps its skill unless the gap is growing.
constexpr int kToleratedGap = 30;  // steps
constexpr float kToleratedTrend = 3;

// Scales the class's turning limit. At skill 0.5 the factors are about 1.02, 0.92 and 1.15 for
// classes 1, 2 and 3.
double rotationFactor(int kartType, double skill) {
    switch (kartType) {
        case kClub: return 1.11 + 0.09000003 * (skill - 1.5);
        case kSuper: return 1 + 0.08000004 * (skill - 1.5);
        case kExtreme: return 1 + 0.29999995 * skill;
        default: return 1;
    }
}

/// The extra steering of a driver of skill 1.
double flatOutRotationFactor(int kartType) {
    switch (kartType) {
        case kClub: return 1.2;
        case kSuper: return 1.6;
        case kExtreme: return 1.15;
        default: return 1;
    }
}

bool isKnownClass(int kartType) {
    return kartType >= kClub && kartType <= kExtreme;
}

}  // namespace

void KartSprite::setAI(float skill) {
    // Zero or less gives the kart back to the player's control mode. Pedal habits, offset and
    // turning limit stay as they were.
    if (skill <= 0) {
        _driver.skill = 0;
        _inputs.controlMode = LevelUtil::CONTROL_MODE;
        return;
    }
    skill = std::min(skill, 1.f);
    _driver.skill = skill;
    // The weakest driver's fade starts over on each call with a positive skill.
    _driver.weakestAIFrames = 0;
    setPedalHabits(skill);
    // A better driver gets a smaller offset: 110 at skill 0.5 and 60 at skill 1.
    setOffset(static_cast<float>(skill * -100.0 + 160));
    setRotationLimitFor(skill);
    // This has to follow setPedalHabits(), as it overrides some of those habits and multiplies the
    // fresh throttle step. Since the step is computed anew each time, repeated calls do not let it
    // grow.
    if (skill == 1 && _kartType == kSuper) driveFlatOut();
    if (_start.frameCount < kOpeningSteps) _inputs.throttleRatio = 1;
    _inputs.controlMode = CONTROL_MODE_AUTO_STEER;
}

/// Only the three kart classes have pedal habits; a kart of any other keeps the ones it had.
void KartSprite::setPedalHabits(double skill) {
    _driver.aiSlopeSpeedRatio = static_cast<float>(skill * 0.5 + 0.2);
    if (!isKnownClass(_kartType)) return;
    const double caution = 1 - skill;
    const bool extreme = _kartType == kExtreme;
    // Below a skill of 0.55 the formula falls under 0.01 and then below zero, so the floor keeps
    // the throttle rising.
    _driver.aiThrottleStep = static_cast<float>(std::max(0.1 * (2 * skill - 1), 0.01));
    _driver.aiThrottleRelease =
        static_cast<float>(extreme ? caution * 0.18 + 0.002 : caution / 15 + 1.0 / 15);
    _driver.aiBrakeStep = static_cast<float>(caution * 0.1 + 0.1);
    // At skill 0.5 the driver puts up with 30 sliding steps in class 3 and 22 in the others.
    _driver.aiGripLossLimit = static_cast<int>(extreme ? caution * 20 + 20 : caution * 40 + 2);
}

void KartSprite::setRotationLimitFor(float skill) {
    // Starting from the definition, not from the current limit, keeps repeated skill changes from
    // piling up.
    _rotationLimit = static_cast<float>(_definition->baseRotationLimit() * rotationFactor(_kartType, skill));
    if (skill == kWeakestSkill) _rotationLimit = static_cast<float>(_rotationLimit * 0.97);
    if (skill == 1) _rotationLimit = static_cast<float>(_rotationLimit * flatOutRotationFactor(_kartType));
}

/// The extra thrust and top speed stay when the skill falls again.
void KartSprite::driveFlatOut() {
    _driver.aiThrottleRelease = 0.02f;
    _driver.aiBrakeStep = 0.01f;
    _driver.aiGripLossLimit = 20;
    _driver.aiThrottleStep *= 10;
    _tuning.accel = static_cast<float>(_definition->accel() * 1.1);
    _tuning.topSpeed = static_cast<float>(_definition->topSpeed() * 1.01);
}

void KartSprite::updateAI() {
    // The pedals go first so that the rules below can override them.
    workThePedals();
    if (ai() == kWeakestSkill && _motion.lostGripCount == 0) {
        // After 600 counted steps the top speed is halved; from 1080 on it stays at a tenth.
        const float fade = std::min(static_cast<float>(_driver.weakestAIFrames) / kWeakestFadeSteps, 0.9f);
        _inputs.throttleRatio = std::min(_inputs.throttleRatio, 0.3f);
        _motion.speed = std::min(_motion.speed, (1 - fade) * _tuning.topSpeed);
    }
    // This undoes any lift-off from workThePedals(), so the weakest driver keeps its foot down in
    // a long slide.
    if (ai() == kWeakestSkill && _motion.lostGripCount > kWeakestPanicsAfter) _inputs.throttleRatio = 1;

    const bool uphill = onSlope && _motion.direction > 60 && _motion.direction < 140;
    // Coming last, this also beats the weakest driver's throttle cap. At skill 0.5 it acts below a
    // speed ratio of 0.45.
    if (uphill && _motion.speedRatio < _driver.aiSlopeSpeedRatio) setThrottleRatio(1);
}

/// Accelerates while the tyres grip. In a long slide it first lifts off and then brakes.
void KartSprite::workThePedals() {
    const int sliding = _motion.lostGripCount;
    if (sliding == 0) {
        setBrakeRatio(0);
        setThrottleRatio(_inputs.throttleRatio + _driver.aiThrottleStep);
    } else if (sliding > _driver.aiGripLossLimit && _inputs.throttleRatio != 0) {
        setThrottleRatio(_inputs.throttleRatio - _driver.aiThrottleRelease);
    } else if (sliding > _driver.aiGripLossLimit && sliding > kBrakeAfter) {
        setBrakeRatio(_motion.speedRatio > 0.4f ? _driver.aiBrakeStep + _inputs.brakeRatio : 0);
    }
}

void KartSprite::setDynamicAI(float level) {
    _schedule.dynamicAI = std::clamp(level, 0.f, 1.f);
    // The skill is held between 0.15 and 0.95, so nobody starts as the weakest or the flat-out
    // driver. The target times use the wider range, where 0 and 1 are allowed.
    setAI(std::clamp(level, kLowestStartingSkill, kHighestStartingSkill));
    _schedule.targetTimes = targetTimesFor(_kartType, _schedule.dynamicAI, LevelUtil::CURRENT_TRACK,
                                           _line.targetNode->getTotalDistance());
}

void KartSprite::updateDynamicAI() {
    if (ai() == kWeakestSkill) ++_driver.weakestAIFrames;
    const float percentOfLap =
        static_cast<float>(_progress.nodesTraversed) / static_cast<float>(_progress.totalNodes) * 100;
    const auto nextCheckpoint =
        static_cast<float>((_schedule.checkpointIndex + 1) * kPercentOfLapPerCheckpoint);
    // At most one checkpoint is passed per call. The index is tested first, so nothing happens
    // after the last one.
    if (_schedule.checkpointIndex < kCheckpoints && percentOfLap >= nextCheckpoint) passCheckpoint();
}

void KartSprite::passCheckpoint() {
    _schedule.lastTime = _clock.completedLapsTime + _clock.lapTime;
    // A positive gap means the driver is late. The index moves on here, after its target has been
    // read.
    const int gap = _schedule.lastTime - _schedule.targetTimes[_schedule.checkpointIndex++];
    // A running average of how the gap changes. From a trend of 0, a gap that goes from 10 to 50
    // gives 4, which is above the tolerated 3. It needs the previous gap, so lastGap is stored
    // only afterwards.
    _schedule.gapTrend = _schedule.gapTrend * 0.9f + static_cast<float>(gap - _schedule.lastGap) * 0.1f;
    adjustSkill(gap);
    _schedule.lastGap = gap;
    if (_schedule.checkpointIndex == kCheckpoints) printFinalTime("");
}

void KartSprite::adjustSkill(int gap) {
    // A driver who is ahead but losing time quickly is not weakened; the last test in this method
    // strengthens it instead.
    if (gap < -kToleratedGap && ai() > kWeakestSkill && _schedule.gapTrend <= kToleratedTrend) {
        _schedule.gapTrend = 0;
        setAI(std::max(ai() - kSkillChange, kWeakestSkill));
    } else if (gap > kToleratedGap && ai() < 1) {
        _schedule.gapTrend = 0;
        setAI(ai() + kSkillChange);
    }
    // Both branches above clear the trend, so this passes only if neither ran, and one checkpoint
    // moves the skill by 0.05 at most. With a gap of 20 and a trend of 4 the skill rises although
    // the gap is tolerated. setAI() caps the sum at 1.
    if (_schedule.gapTrend > kToleratedTrend && ai() < 1) setAI(ai() + kSkillChange);
}

void KartSprite::printFinalTime(const char* prefix) const {
    // The target is not stored by itself, so it is worked out as time minus gap.
    fmt::print("{}FINAL TIME/TARGET: {}/{} = {} \n", prefix, _schedule.lastTime,
               _schedule.lastTime - _schedule.lastGap, _schedule.lastGap);
}

}  // namespace torvixer
