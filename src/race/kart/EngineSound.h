#pragma once

namespace torvixer {

/// The sound of the player's engine: one sample at a time, chosen by the throttle and by how hard the kart is
/// cornering.
class EngineSound {
public:
    enum class State { NotStarted, Idle, SpeedingUp, AtSpeed, SlowingDown, Cornering, Boost };

    /// `turn` is how far the direction of travel changed in the last step, in degrees.
    void update(float dt, float throttle, float turn);
    void boost() { enter(State::Boost); }
    void stop() const;
    State state() const { return _state; }

private:
    void enter(State state);
    void enterAfter(double seconds, float dt, State state);
    /// The wait starts again whenever `condition` fails.
    void enterIfItLasts(bool condition, double seconds, float dt, State state);

    State _state = State::NotStarted;
    float _timer = 0;  // seconds
    unsigned _soundId = 0;
};

}  // namespace torvixer
