#pragma once

#include <memory>

#include "desktop/shell/Options.h"

namespace torvixer {

class LocalServer;

/// Call it first, before any thread starts. Each thread that allocates would otherwise get a heap of its own,
/// and the renderer's and the local server's threads keep dozens of them, nearly empty, for good.
void shareHeapsBetweenThreads();

/// What a phone would give the game: its package, a folder, a locale and servers to talk to. Make it once a
/// graphics context exists and before `nativeInit`; when it goes, the game ends.
class Host {
public:
    /// Throws std::runtime_error, with a line for the player, when the game cannot run.
    explicit Host(const Options& options);
    ~Host();

private:
    void connect(const Options& options);

    std::unique_ptr<LocalServer> server_;
};

}  // namespace torvixer
