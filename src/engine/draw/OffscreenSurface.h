#pragma once

namespace torvixer {

/// A current graphics context that needs no display, for scripts and tests.
class OffscreenSurface {
public:
    /// In pixels.
    OffscreenSurface(int width, int height);
    ~OffscreenSurface();
    OffscreenSurface(const OffscreenSurface&) = delete;
    OffscreenSurface& operator=(const OffscreenSurface&) = delete;

    bool isOpen() const;
    /// Destroys the context with all that it held and makes a new one.
    void loseContext();
};

}  // namespace torvixer
