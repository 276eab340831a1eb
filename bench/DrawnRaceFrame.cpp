#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <utility>
#include <vector>

#include "engine/draw/Renderer.h"
#include "support/TestRace.h"
#include "support/TestSurface.h"

namespace torvixer {
namespace {

/// Until the last kart has left the grid and the lights have gone.
constexpr int kStartFrames = 310;
/// The desktop game's window of 1280 x 720 pixels, at the content scale that the engine picks for it.
constexpr Size kWindowPoints{640, 360};
constexpr int kContentScale = 2;

using Seconds = std::chrono::duration<double>;

template <class Work>
double secondsOf(Work work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return Seconds(std::chrono::steady_clock::now() - start).count();
}

/// Hides all that the race draws besides its ground tiles, for as long as it lives. The tiles are the first
/// layer of the world, which is the first child of the zoom node, the race's first child.
class TilesAlone {
public:
    explicit TilesAlone(Node& race) {
        Node* tiles = &race;
        for (int depth = 0; depth < 3; ++depth) tiles = tiles->children().front().get();
        for (Node* kept = tiles; kept->parent(); kept = kept->parent()) {
            for (const auto& sibling : kept->parent()->children()) {
                if (sibling.get() == kept || !sibling->isVisible()) continue;
                sibling->setVisible(false);
                hidden_.push_back(sibling.get());
            }
        }
    }
    ~TilesAlone() {
        for (Node* node : hidden_) node->setVisible(true);
    }
    TilesAlone(const TilesAlone&) = delete;
    TilesAlone& operator=(const TilesAlone&) = delete;

private:
    std::vector<Node*> hidden_;
};

/// The frames of a career race drawn at 1280 x 720, updates included, against drawing only the ground tiles
/// that the same frame showed. Each iteration is one race, from the green light to the player's finish.
void DrawnRaceFrame(benchmark::State& state, const char* trackId) {
    TestSurface surface(kWindowPoints, kContentScale);
    Director::shared().setDrawing(true);
    installBuiltTrack(trackId);
    loadTiles();
    LevelUtil::CONTROL_MODE = CONTROL_MODE_AUTO_STEER;
    double frames = 0;
    double frameSeconds = 0;
    double tileSeconds = 0;
    int mostDrawCalls = 0;

    for (auto _ : state) {
        const TestRace race(GAME_MODE_GLOBARRA);
        LevelUtil::BUTTON_ACCELERATE_DOWN = true;
        runFrames(kStartFrames);

        double raceSeconds = 0;
        for (; !race.player().stopped(); ++frames) {
            raceSeconds += secondsOf([] { runFrames(); });
            mostDrawCalls = std::max(mostDrawCalls, Renderer::shared().drawCalls());
            const TilesAlone tilesAlone(*race.operator->());
            tileSeconds += secondsOf([] { Director::shared().draw(); });
        }
        frameSeconds += raceSeconds;
        state.SetIterationTime(raceSeconds);
    }

    Director::shared().setDrawing(false);

    state.counters["frame"] = frameSeconds / frames;
    state.counters["tiles"] = tileSeconds / frames;
    state.counters["frame/tiles"] = frameSeconds / tileSeconds;
    state.counters["draw calls"] = mostDrawCalls;
}

BENCHMARK_CAPTURE(DrawnRaceFrame, at1, "at1")->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
}  // namespace torvixer
