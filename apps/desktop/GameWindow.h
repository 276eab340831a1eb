#pragma once

#include <SDL.h>

#include <memory>

#include "desktop/shell/Keyboard.h"
#include "desktop/shell/Options.h"

namespace torvixer {

/// The window with its graphics context, and the loop that feeds the game its events and frames.
class GameWindow {
public:
    /// Throws std::runtime_error, with a line for the player, when there is no display to draw on.
    explicit GameWindow(const Options& options);

    /// Starts the game and returns when the player closes the window.
    void play();

private:
    struct Video {
        Video();
        ~Video();
    };

    void handle(const SDL_Event& event);
    void handleKey(const SDL_KeyboardEvent& event);
    void handleFinger(const SDL_TouchFingerEvent& event);
    void handleWindow(const SDL_WindowEvent& event);
    void runFrame();

    Video video_;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window_{nullptr, SDL_DestroyWindow};
    std::unique_ptr<void, void (*)(void*)> context_{nullptr, SDL_GL_DeleteContext};
    Keyboard keyboard_;
    bool closed_ = false;
    bool minimised_ = false;
};

}  // namespace torvixer
