#include <SDL.h>

#include <string>

#include "core/app/Shell.h"
#include "core/data/Http.h"
#include "desktop/shell/LocalProfile.h"
#include "engine/io/Log.h"

namespace torvixer {

// A desktop has no analytics service, and the local profile keeps no session to end.
void trackEventJNI(const char*, const char*) {}
void logoutJNI() {}

void navigateToURLJNI(const char* url) {
    if (!Http::isWebAddress(url)) return;
    if (SDL_OpenURL(url) != 0)
        Log::write("Torvixer", std::string("cannot open a browser: ") + SDL_GetError());
}

void loginJNI() {
    signInLocalProfile();
}

}  // namespace torvixer
