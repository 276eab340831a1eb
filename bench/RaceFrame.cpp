#include <benchmark/benchmark.h>
#include <box2d/b2_world.h>

#include <chrono>

#include "Allocations.h"
#include "support/TestRace.h"

namespace torvixer {
namespace {

/// Until the last kart has left the grid and the lights have gone.
constexpr int kStartFrames = 310;
/// In pixels, at content scale 1.
constexpr Size kUndrawnWindow{800, 480};

/// The frames of a career race, without drawing, against the time that Box2D itself reports for its steps.
/// Each iteration is one race, from the start to the player's finish.
void SixKartFrame(benchmark::State& state, const char* trackId) {
    installBuiltTrack(trackId);
    loadTiles();
    LevelUtil::CONTROL_MODE = CONTROL_MODE_AUTO_STEER;
    // As a race without a surface would have it, whatever the benchmarks before this one left.
    Director::shared().setContentScale(0);
    Director::shared().setSurface(kUndrawnWindow.width, kUndrawnWindow.height);
    Director::shared().setDrawing(false);
    double frames = 0;
    double frameSeconds = 0;
    double physicsSeconds = 0;
    std::size_t allocations = 0;

    for (auto _ : state) {
        const TestRace race(GAME_MODE_GLOBARRA);
        LevelUtil::BUTTON_ACCELERATE_DOWN = true;
        runFrames(kStartFrames);

        const std::size_t allocationsBefore = allocationCount();
        const auto start = std::chrono::steady_clock::now();
        for (; !race.player().stopped(); ++frames) {
            runFrames();
            physicsSeconds += race->world().GetProfile().step / 1000;
        }
        const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
        allocations += allocationCount() - allocationsBefore;
        frameSeconds += elapsed.count();
        state.SetIterationTime(elapsed.count());
    }

    state.counters["frame"] = frameSeconds / frames;
    state.counters["b2World::Step"] = physicsSeconds / frames;
    state.counters["frame/Step"] = frameSeconds / physicsSeconds;
    state.counters["allocations/race"] = {static_cast<double>(allocations),
                                          benchmark::Counter::kAvgIterations};
}

BENCHMARK_CAPTURE(SixKartFrame, at1, "at1")->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace torvixer
