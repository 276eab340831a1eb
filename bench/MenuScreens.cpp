#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

#include "drive/Screens.h"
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

/// Each screen but the race, built and shown in its first frame, against drawn frames of a career race in
/// the same game. Every screen is built once, from the race onwards, so that nothing of its own is cached.
void BuildMenuScreen(benchmark::State& state) {
    Journey& journey = game();
    journey.play(
        "draw on\nuntil TorvixerRootMenu\nset CONTROL_MODE 1\nopen TorvixerLoadingScene\nawait race_btn\ntap "
        "race_btn\n"
        "until TorvixerEngine\nkey down up\nstep " +
        std::to_string(kStartFrames));
    const double raceFrame =
        secondsOf([&] { journey.play("step " + std::to_string(kRaceFrames)); }) / kRaceFrames;
    journey.play("key up up");

    double slowest = 0;
    std::string slowestScreen;
    for (auto _ : state) {
        for (const auto& [screen, make] : allScreens()) {
            if (screen == "TorvixerEngine") continue;
            const double seconds = secondsOf([&] { journey.play("open " + screen); });
            if (seconds > slowest) {
                slowest = seconds;
                slowestScreen = screen;
            }
        }
    }

    state.SetLabel("slowest: " + slowestScreen);
    state.counters["race frame"] = raceFrame;
    state.counters["slowest screen"] = slowest;
    state.counters["screen/frame"] = slowest / raceFrame;
}

BENCHMARK(BuildMenuScreen)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace torvixer
