#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

#include "Scripts.h"
#include "drive/Screens.h"
#include "engine/scene/Director.h"
#include "support/Journey.h"

namespace torvixer {
namespace {

constexpr int kRaceFrames = 600;
/// Until the last kart has left the grid and the lights have gone.
constexpr int kStartFrames = 310;

template <class Work>
double secondsOf(Work work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

/// The whole game, offline, in a window of 1280 x 720. The game starts only once in a process.
Journey& game() {
    static Journey journey([] {
        Options options;
        options.offline = true;
        return options;
    }());
    return journey;
}

/// The slowest screen and its time.
struct Slowest {
    std::string screen;
    double seconds = 0;

    void consider(const std::string& candidate, double candidateSeconds) {
        if (candidateSeconds <= seconds) return;
        screen = candidate;
        seconds = candidateSeconds;
    }
};

const std::string kRaceStart =
    std::string("draw on\n") + kIntoACareerRace + "step " + std::to_string(kStartFrames);

/// Each screen but the race, built by its scene factory and then shown in its first frame, against drawn
/// frames of a career race in the same game. Every screen is built once, after the race, so that nothing of
/// its own is cached yet.
void BuildMenuScreen(benchmark::State& state) {
    Journey& journey = game();
    journey.play(kRaceStart);
    const double raceFrame =
        secondsOf([&] { journey.play("step " + std::to_string(kRaceFrames)); }) / kRaceFrames;
    journey.play("key up up");

    Slowest built;
    Slowest shown;
    for (auto _ : state) {
        for (const auto& [screen, make] : allScreens()) {
            if (screen == "TorvixerEngine") continue;
            ScenePtr scene;
            const auto& factory = make;
            const double building = secondsOf([&] { scene = factory(); });
            if (!scene) {
                state.SkipWithError((screen + " could not be made").c_str());
                return;
            }
            Director::shared().replace(scene);
            built.consider(screen, building);
            shown.consider(screen, building + secondsOf([&] { journey.play("step 1"); }));
        }
    }

    state.SetLabel("slowest built: " + built.screen + ", shown: " + shown.screen);
    state.counters["race frame"] = raceFrame;
    state.counters["built"] = built.seconds;
    state.counters["built/frame"] = built.seconds / raceFrame;
    state.counters["shown"] = shown.seconds;
    state.counters["shown/frame"] = shown.seconds / raceFrame;
}

BENCHMARK(BuildMenuScreen)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace torvixer
