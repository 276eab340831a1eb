/*
 * Sets the attributes that SDL uses for contexts made afterwards: OpenGL ES 1.1, no depth bits
 * asked for, and at least 8 bits for each colour channel.
 */
#include "engine/draw/ContextAttributes.h"

#include <SDL.h>

#include <initializer_list>

namespace torvixer {

void setContextAttributes() {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 1);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    for (const auto channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
        SDL_GL_SetAttribute(channel, 8);
    }
}

}  // namespace torvixer
