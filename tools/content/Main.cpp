/*
 * Reads the command line into build options, then either draws a single track overview or
 * registers the jobs of every area and runs them. The exit code is 0 when the build reports no
 * errors. An exception from either path ends up in main, which prints its message and returns 1.
 */
#include <CLI/CLI.hpp>
#include <cstdio>

#include "content/kit/Build.h"

#include "content/hud/HudJobs.h"
#include "content/karts/KartJobs.h"
#include "content/kit/Fonts.h"
#include "content/menus/MenuJobs.h"
#include "content/sound/SoundJobs.h"
#include "content/tracks/LocationJobs.h"

using namespace torvixer::content;

namespace {

/// Jobs start in this order, so the areas with the longest ones come first.
void addAllJobs(Build& build) {
    addMenuJobs(build);
    addKartJobs(build);
    addLocationJobs(build);
    addHudJobs(build);
    addSoundJobs(build);
    addFontJobs(build);
}

int run(int argc, char** argv) {
    Build::Options options;
    CLI::App app{"Builds the app package and the content server's tree from their text sources."};
    app.add_option("--sources", options.sources, "The folder of sources")
        ->capture_default_str()
        ->check(CLI::ExistingDirectory);
    app.add_option("--out", options.out, "Where package/, server/ and developer/ go")->capture_default_str();
    app.add_option("--only", options.only, "Run only the jobs whose name contains this");
    app.add_option("--jobs", options.threads, "Jobs to run at once (default: one per core)");
    std::pair<std::string, std::string> overview;
    app.add_option("--overview", overview, "Only draw a track, with its walls and lines, into a PNG file")
        ->type_name("TRACK FILE");
    // This macro returns from the function by itself, for --help as well as for a bad option, so
    // nothing below runs then.
    CLI11_PARSE(app, argc, argv);

    Build build(options);
    // Both strings stay empty unless the option was given. This path returns before any of the
    // regular jobs is added.
    if (!overview.first.empty()) {
        build.runAlone([&](Job& job) { writeFile(overview.second, overviewOf(job, overview.first)); });
        return 0;
    }
    addAllJobs(build);
    return build.run().errors.empty() ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    try {
        return run(argc, argv);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
}
