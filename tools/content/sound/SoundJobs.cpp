/*
 * Registers the build jobs that turn tune files into MP3 and effect files into WAV. Tunes share
 * one route: record loads the instruments and the score as inputs of the job, plays the score and
 * encodes the result.
 */
#include "content/sound/SoundJobs.h"

#include "content/kit/Build.h"
#include "content/sound/Effect.h"
#include "content/sound/Encoding.h"
#include "content/sound/Tune.h"

namespace torvixer::content {

namespace {

// The tune of this location is written twice, to the server's music and into the package.
constexpr std::string_view kBuiltInLocation = "at";

Bytes record(Job& job, const std::string& path) {
    Band band(Source::load(job.input("music/instruments.toml")));
    return mp3Of(playTune(Source::load(job.input(path)), band));
}

}  // namespace

void addSoundJobs(Build& build) {
    build.add("music/menu", [](Job& job) { job.write("package/MENU.mp3", record(job, "music/menu.toml")); });
    for (const std::string& path : build.list("music/locations", ".toml")) {
        const std::string location = stemOf(path);
        // Captures by value, since path and location end with each turn of the loop.
        build.add("music/" + location, [=](Job& job) {
            const Bytes music = record(job, path);
            job.write(std::string(kServerRoot) + "/music/" + location + ".mp3", music);
            if (location == kBuiltInLocation) job.write("package/" + location + ".mp3", music);
        });
    }
    for (const std::string& path : build.list("sounds", ".toml")) {
        build.add("sounds/" + stemOf(path), [=](Job& job) {
            // One file can hold several effects, and each entry's name becomes a file name.
            for (const auto& [name, effect] : Source::load(job.input(path)).entries()) {
                job.write("package/" + name + ".wav", wavOf(makeEffect(effect)));
            }
        });
    }
}

}  // namespace torvixer::content
