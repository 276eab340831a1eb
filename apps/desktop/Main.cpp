/*
 * Takes the game from its command line to an exit status, printing any exception as one line.
 */
#include <fmt/core.h>

#include <cstdlib>

#include "GameWindow.h"
#include "desktop/shell/Host.h"
#include "engine/audio/Audio.h"

using namespace torvixer;

int main(int argc, char** argv) try {
    shareHeapsBetweenThreads();
    const auto parsed = Options::parse(Options::Program::Game, argc, argv);
    if (const int* status = std::get_if<int>(&parsed)) return *status;
    const auto& options = std::get<Options>(parsed);

    GameWindow window(options);
    {
        // Host sits in an inner scope so that its destructor quits the game before the audio
        // closes and while the window's context still exists.
        const Host host(options);
        Audio::open();
        window.play();
    }
    Audio::close();
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    fmt::print(stderr, "torvixer: {}\n", error.what());
    return EXIT_FAILURE;
}
