#pragma once

#include <memory>

struct SDL_Window;

namespace torvixer {

/// A current graphics context that needs no display, for scripts and tests.
class OffscreenSurface {
public:
    /// In pixels.
    OffscreenSurface(int width, int height);
    ~OffscreenSurface();
    OffscreenSurface(const OffscreenSurface&) = delete;
    OffscreenSurface& operator=(const OffscreenSurface&) = delete;

    bool isOpen() const { return context_ != nullptr; }
    /// Destroys the context with all that it held and makes a new one.
    void loseContext();

private:
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window_;
    std::unique_ptr<void, void (*)(void*)> context_;
};

}  // namespace torvixer
