#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "core/data/JSONValue.h"
#include "desktop/shell/Host.h"
#include "desktop/shell/Keyboard.h"
#include "engine/draw/OffscreenSurface.h"

namespace torvixer {

class Arguments;

/// Plays the real game by the commands of docs/scripts.md: in an offscreen context, on the simulated clock
/// and as fast as it can. One per process, since the game starts only once.
class Driver {
public:
    /// Why a command failed.
    struct Failure : std::runtime_error {
        using std::runtime_error::runtime_error;
    };

    /// Starts the game; `options.dataFolder` must be set. Throws std::runtime_error when it cannot.
    explicit Driver(const Options& options);

    /// Runs one line and gives its answer, or null when it has none. Throws Failure.
    JSONValuePtr run(std::string_view line);
    void frame();

    /// The screen and its elements, a line each, for a report of a failure.
    static std::string describeScreen();

private:
    template <class Condition>
    void runUntil(int frames, const std::string& complaint, Condition holds);

    void step(Arguments& arguments);
    void until(Arguments& arguments);
    void await(Arguments& arguments);
    void tap(Arguments& arguments);
    void key(Arguments& arguments);
    void open(Arguments& arguments);
    void loseContext(Arguments& arguments);
    void draw(Arguments& arguments);
    void shot(Arguments& arguments);

    Options options_;
    OffscreenSurface surface_;
    Host host_;
    Keyboard keyboard_;
    bool drawing_ = true;
};

}  // namespace torvixer
