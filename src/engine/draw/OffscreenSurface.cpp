#include "engine/draw/OffscreenSurface.h"

#include <SDL.h>

#include "engine/draw/ContextAttributes.h"
#include "engine/draw/Texture.h"

namespace torvixer {
namespace {

bool loadDriver() {
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    // Nobody reads the events that SDL would make of an interrupt.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return false;
    setContextAttributes();
    return SDL_GL_LoadLibrary(nullptr) == 0;
}

}  // namespace

OffscreenSurface::OffscreenSurface(int width, int height)
    : window_(nullptr, SDL_DestroyWindow), context_(nullptr, SDL_GL_DeleteContext) {
    // The driver is never unloaded: Mesa would leave its tables behind, and they would count as leaks.
    static const bool hasDriver = loadDriver();
    if (hasDriver) window_.reset(SDL_CreateWindow("", 0, 0, width, height, SDL_WINDOW_OPENGL));
    if (window_) context_.reset(SDL_GL_CreateContext(window_.get()));
}

OffscreenSurface::~OffscreenSurface() {
    // Textures may outlive this surface and be drawn on another.
    Texture::reloadAll();
}

void OffscreenSurface::loseContext() {
    if (!isOpen()) return;
    context_.reset();
    context_.reset(SDL_GL_CreateContext(window_.get()));
}

}  // namespace torvixer
