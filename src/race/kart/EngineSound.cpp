/*
 * A state machine that plays one sample per state. update() looks at the throttle and the turn and
 * decides whether to move on, and enter() is the one place where the state, the timer and the
 * sample change together. All timed states share _timer, which works because enter() sets it back
 * to zero.
 */
#include "race/kart/EngineSound.h"

#include <cmath>
#include <string>

#include "core/state/TXAudioManager.h"

namespace torvixer {
namespace {

constexpr double kSpeedChangeSeconds = 1.3;
constexpr double kBoostSeconds = 4.5;
constexpr double kCorneringTurn = 0.8;  // degrees per step
constexpr double kIntoCornerSeconds = 0.5;
constexpr double kOutOfCornerSeconds = 1.0 / 6;

struct Sample {
    std::string file;
    bool loops;
};

/// By state.
const Sample kSamples[] = {{"", false},
                           {"idleLoop.wav", true},
                           {"speedup.wav", false},
                           {"topSpeedLoop.wav", true},
                           {"slowDown.wav", false},
                           {"topSpeedCorneringLoop.wav", true},
                           {"speedBoostAndroid.wav", false}};

}  // namespace

void EngineSound::update(float dt, float throttle, float turn) {
    using enum State;
    const bool accelerating = throttle > 0;
    switch (_state) {
        // The first update only starts the idle loop; the throttle counts from the next one.
        case NotStarted: return enter(Idle);
        case Idle:
            if (accelerating) enter(SpeedingUp);
            return;
        // Lifting off here goes straight to idle, without the slowing sample.
        case SpeedingUp: return accelerating ? enterAfter(kSpeedChangeSeconds, dt, AtSpeed) : enter(Idle);
        case SlowingDown: return accelerating ? enter(SpeedingUp) : enterAfter(kSpeedChangeSeconds, dt, Idle);
        case AtSpeed:
            if (!accelerating) return enter(SlowingDown);
            // A hard turn must last half a second without a break. After 0.4 s of turning by 1
            // degree per step, a single step of 0.5 starts the wait again.
            return enterIfItLasts(std::abs(turn) > kCorneringTurn, kIntoCornerSeconds, dt, Cornering);
        case Cornering:
            if (!accelerating) return enter(SlowingDown);
            return enterIfItLasts(std::abs(turn) < kCorneringTurn, kOutOfCornerSeconds, dt, AtSpeed);
        // A boost ignores the throttle until its time is up.
        case Boost: return enterAfter(kBoostSeconds, dt, AtSpeed);
    }
}

void EngineSound::stop() const {
    TXAudioManager::sharedManager()->stopSound(_soundId);
}

void EngineSound::enter(State state) {
    _state = state;
    _timer = 0;
    stop();
    // The state's number is the index, so kSamples must keep the order of State.
    const Sample& sample = kSamples[static_cast<int>(state)];
    _soundId = TXAudioManager::sharedManager()->playSound(sample.file, sample.loops);
}

void EngineSound::enterAfter(double seconds, float dt, State state) {
    _timer += dt;
    if (_timer > seconds) enter(state);
}

void EngineSound::enterIfItLasts(bool condition, double seconds, float dt, State state) {
    if (condition) {
        enterAfter(seconds, dt, state);
    } else {
        _timer = 0;
    }
}

}  // namespace torvixer
