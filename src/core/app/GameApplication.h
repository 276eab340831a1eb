#pragma once

#include <optional>

#include "engine/scene/Clock.h"

namespace torvixer {

/// The life of the game in its process: the start-up order, and going to the background and back.
/// For the GL thread.
class GameApplication {
public:
    static GameApplication& shared();

    bool isLaunched() const { return launched; }
    /// Starts the services and shows the first screen. nativeInit calls it, once.
    void launch();
    void enterBackground();
    /// After more than a day away this also refreshes the language pack.
    void enterForeground();
    /// Cancels the workers, waits for them and drops every scene. The graphics context must still exist.
    void quit();

private:
    bool launched = false;
    std::optional<TimeOfDay> backgroundTime;
};

}  // namespace torvixer
