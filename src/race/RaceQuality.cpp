// Keeps frames short: hides what is out of view, and gives up detail and then frame rate when that is not
// enough.

#include <algorithm>
#include <vector>

#include "engine/draw/TextureCache.h"
#include "engine/scene/Director.h"
#include "race/TorvixerEngine.h"
#include "race/world/DravoFastLayer.h"
#include "race/world/VisibleArea.h"

namespace torvixer {
namespace {

/// Level points beyond the window.
constexpr float kTileMargin = 240;
constexpr float kArtworkMargin = 128;
constexpr float kKartMargin = 256;
constexpr std::size_t kArtworkPerStep = 50;

constexpr int kMaxOptimisationLevel = 8;
constexpr int kFramesPerVerdict = 120;
constexpr float kFrameBudgetMs = 16.666666f;
constexpr float kSlowFrameMs = 17.666666f;
/// The rate changes only on a clear majority of slow or of fast frames.
constexpr int kDecisiveVotes = 60;
constexpr float kFullFrameRate = 60;
constexpr float kHalfFrameRate = 30;

}  // namespace

VisibleArea TorvixerEngine::visibleArea(float margin) const {
    const Point centre = -_worldContainer->position();
    const Point half = Point{size().width, size().height} * 0.5f / _zoomNode->scale();
    return {centre.x - half.x - margin, centre.x + half.x + margin, centre.y - half.y - margin,
            centre.y + half.y + margin};
}

void TorvixerEngine::optimiseRenderingForTiles(const Node& tiles) const {
    const VisibleArea area = visibleArea(kTileMargin);
    for (const auto& tile : tiles.children()) area.optimiseRendering(*tile);
}

/// Once the race is over no step moves the view, so the tiles hidden now are never drawn again, and their
/// pictures need not stay beside those of the screen that follows.
void TorvixerEngine::dropTilesOutOfView() {
    std::vector<Node*> hidden;
    for (const auto& tile : _tileLayer->children()) {
        if (!tile->isVisible()) hidden.push_back(tile.get());
    }
    for (Node* tile : hidden) tile->removeFromParent();
    TextureCache::shared().purgeUnused();
}

/// Looks at a share of the artwork in each step.
void TorvixerEngine::optimiseRenderingForNode(const Node& sheet) {
    const auto& artwork = sheet.children();
    if (artwork.size() <= 1) return;
    const VisibleArea area = visibleArea(kArtworkMargin);
    for (std::size_t left = std::min(artwork.size(), kArtworkPerStep); left > 0; --left) {
        if (_artworkCursor >= artwork.size()) _artworkCursor = 0;
        area.optimiseRendering(*artwork[_artworkCursor++]);
    }
}

void TorvixerEngine::optimiseRenderingForKarts(const Node& karts) const {
    if (karts.children().size() <= 1) return;
    const VisibleArea area = visibleArea(kKartMargin);
    for (const auto& kart : karts.children()) area.optimiseRendering(*kart);
}

void TorvixerEngine::updatePerformanceOptimisation() {
    const FrameStatistics frames = Director::shared().statistics();
    const bool overBudget = frames.frames > kFramesPerVerdict && frames.meanMs > kFrameBudgetMs;
    if (overBudget && LevelUtil::OPTIMISATION_LEVEL < kMaxOptimisationLevel) {
        ++LevelUtil::OPTIMISATION_LEVEL;
        Director::shared().restartStatistics();
    }

    const int vote = frames.lastMs >= kSlowFrameMs ? 1 : -1;
    _frameRateVotes = std::clamp(_frameRateVotes + vote, -kDecisiveVotes, kDecisiveVotes);
    if (std::abs(_frameRateVotes) < kDecisiveVotes) return;
    const float rate = _frameRateVotes > 0 ? kHalfFrameRate : kFullFrameRate;
    if (rate != LevelUtil::TARGET_FRAMERATE) setFrameRate(rate);
}

void TorvixerEngine::setFrameRate(float framesPerSecond) {
    LevelUtil::TARGET_FRAMERATE = framesPerSecond;
    Director::shared().setFrameInterval(1.0 / framesPerSecond);
}

}  // namespace torvixer
