#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <variant>

#include "services/Addresses.h"

namespace torvixer {

/// The command line of the game and of the scripted player.
struct Options {
    enum class Program { Game, Drive };

    /// The value of `addresses.adUrl` that stands for the local server's house ad.
    static constexpr const char* kLocalAd = "local";

    /// Empty: the program's own default.
    std::string dataFolder;
    int width = 1280;
    int height = 720;
    bool fullscreen = false;
    /// 0 leaves the content scale to the engine.
    int scale = 0;
    std::string locale = "en_GB";
    bool offline = false;
    /// Lays the developer build of the content over the app package.
    bool developer = false;
    Addresses addresses;

    std::uint64_t seed = 1;
    /// Empty: standard input.
    std::string script;

    /// The options, or else the status to exit with: help or one line of complaint has then been printed.
    static std::variant<Options, int> parse(Program program, int argc, const char* const* argv);
};

}  // namespace torvixer
