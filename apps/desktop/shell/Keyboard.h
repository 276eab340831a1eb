#pragma once

#include <array>
#include <memory>

namespace torvixer {

class Node;

enum class Key { Left, Right, Up, Down, Enter, Space, Escape };

/// Turns keys into the game's key latches. A menu clears a latch when it acts on it, so there a key sets its
/// latch once. The race only reads them, so there a latch is set for as long as its key is held, and for at
/// least one frame.
class Keyboard {
public:
    void press(Key key);
    void release(Key key);
    /// Call before every frame.
    void beforeFrame();

private:
    struct State {
        bool held = false;
        /// Pressed in a race since the last frame.
        bool fresh = false;
        /// Its latch is set for the race and has to be cleared again.
        bool driving = false;
    };

    State& state(Key key) { return keys_[static_cast<size_t>(key)]; }
    void followScene();
    void drive();
    void lean();

    std::array<State, 7> keys_;
    std::weak_ptr<Node> scene_;
    bool racing_ = false;
    bool leaning_ = false;
};

}  // namespace torvixer
