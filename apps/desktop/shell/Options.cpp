/*
 * Turns a command line, and a TOML file named by --config, into Options or an exit status. parse()
 * ties each option to a field of one Options object, fills in the defaults that depend on the
 * environment, and only then lets CLI11 write the given values over them. The app refers to that
 * object throughout, so it has to outlive the parsing.
 */
#include "desktop/shell/Options.h"

#include <fmt/core.h>

#include <CLI/CLI.hpp>
#include <cstdlib>

#include "core/data/Http.h"
#include "engine/io/Notation.h"

namespace torvixer {
namespace {

constexpr int kSmallestSide = 240;
constexpr int kLargestSide = 8192;
constexpr int kUsageError = 2;

std::string environment(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

// The first variable that is not empty wins. With LC_ALL empty, LC_MESSAGES "de_DE.UTF-8" and LANG
// "en_GB", the result is "de_DE.UTF-8", with its encoding still attached.
std::string userLocale() {
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        if (auto value = environment(name); !value.empty()) return value;
    }
    return "C";
}

std::string userDataFolder() {
    // A relative XDG_DATA_HOME is ignored, as it would make the folder depend on where the game
    // was started.
    if (const auto folder = environment("XDG_DATA_HOME"); folder.starts_with('/'))
        return folder + "/torvixer";
    const auto home = environment("HOME");
    return (home.empty() ? "." : home) + "/.local/share/torvixer";
}

// Reads the numbers first, then writes them out again and compares, which rejects stray characters
// and leading zeros such as "01280x720". Without an "x", find gives npos and npos + 1 wraps to 0,
// so "800" is read as 800 by 800 and fails the comparison with "800x800".
void readSize(const std::string& text, Options& options) {
    options.width = parseInt(text);
    options.height = parseInt(text.substr(text.find('x') + 1));
    const auto fits = [](int side) { return side >= kSmallestSide && side <= kLargestSide; };
    if (text != fmt::format("{}x{}", options.width, options.height) || !fits(options.width) ||
        !fits(options.height)) {
        throw CLI::ValidationError(
            "--size", fmt::format("expected WIDTHxHEIGHT, each from {} to {}", kSmallestSide, kLargestSide));
    }
}

void addGameOptions(CLI::App& app, Options& options) {
    app.add_option("--data", options.dataFolder, "Folder for the player's files")->type_name("DIR");
    // The lambda runs during app.parse(), after this function has returned; it refers to the
    // caller's Options, not to a local.
    app.add_option_function<std::string>(
           "--size", [&](const std::string& text) { readSize(text, options); }, "Size in pixels (1280x720)")
        ->type_name("WxH");
    app.add_flag("--fullscreen", options.fullscreen, "Fill the screen");
    // 0 is not accepted here, so the engine's own choice is had only by leaving the option out.
    app.add_option("--scale", options.scale, "Pixels per point (2 from a height of 640)")
        ->check(CLI::IsMember({1, 2}));
    app.add_option("--locale", options.locale, "Language and country, such as de_DE");
    app.add_flag("--offline", options.offline, "Start no local server and make no request");
    app.add_flag("--developer", options.developer, "Use the menus that lead to the developer tools");
    app.set_config("--config", "", "TOML file of these options, such as: web-url = \"...\"")
        ->type_name("FILE");
    // A misspelt key in the file is then an error instead of being silently ignored.
    app.allow_config_extras(CLI::config_extras_mode::error);
}

void addAddressOptions(CLI::App& app, Addresses& addresses) {
    const auto add = [&](const char* name, std::string& value, const char* description) {
        return app.add_option(name, value, description)->group("Addresses");
    };
    const CLI::Validator web(
        [](const std::string& url) {
            // CLI11 takes an empty string as valid and anything else as the complaint to show.
            return Http::isWebAddress(url) ? "" : "expected an http or https address";
        },
        "");
    const auto addUrl = [&](const char* name, std::string& value, const char* description) {
        add(name, value, description)->type_name("URL")->check(web);
    };
    addUrl("--web-url", addresses.webUrl, "Web service (the local server)");
    addUrl("--content-url", addresses.contentUrl, "Content server (the local server)");
    // This one skips the check for a web address, because "local" would fail it.
    add("--ad-url", addresses.adUrl, "Ad server, or \"local\" for the house ad (no ad)")->type_name("URL");
    add("--ad-network", addresses.adNetwork, "Ad account: network");
    add("--ad-placement", addresses.adPlacement, "Ad account: placement");
    add("--ad-group", addresses.adGroup, "Ad account: group");
    addUrl("--twitter-url", addresses.twitterUrl, "Site of the first share button");
    addUrl("--facebook-url", addresses.facebookUrl, "Site of the second share button");
    addUrl("--facebook-page-url", addresses.facebookPageUrl, "The game's own page, which a share links to");
    addUrl("--rating-url", addresses.ratingUrl, "Where the rate prompt leads");
}

}  // namespace

std::variant<Options, int> Options::parse(Program program, int argc, const char* const* argv) {
    Options options;
    const bool drive = program == Program::Drive;
    CLI::App app(drive ? "Plays Torvixer from a script, without a window." : "Torvixer, a kart-racing game.",
                 drive ? "torvixer-drive" : "torvixer");
    addGameOptions(app, options);
    addAddressOptions(app, options.addresses);
    if (drive) {
        // Only the scripted player knows these two; the game rejects them as unknown.
        app.add_option("--seed", options.seed, "The same script and seed give the same race");
        app.add_option("script", options.script, "Script file (standard input)")->check(CLI::ExistingFile);
    } else {
        // These must be set before parse() below, or they would overwrite what the player gave.
        // The scripted player keeps the fixed defaults, so its locale does not vary with the
        // environment.
        options.dataFolder = userDataFolder();
        options.locale = userLocale();
    }

    try {
        app.parse(argc, argv);
    } catch (const CLI::Success& help) {
        // A request for help arrives as an exception too, and exit() prints the text and returns
        // 0. Success derives from Error, so its handler has to come first.
        return app.exit(help);
    } catch (const CLI::Error& error) {
        fmt::print(stderr, "{}: {}\n", app.get_name(), error.what());
        return kUsageError;
    }
    return options;
}

}  // namespace torvixer
