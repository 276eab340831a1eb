#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "race/TorvixerEngine.h"
#include "race/kart/KartSprite.h"
#include "support/Frames.h"

namespace torvixer {

/// Puts a track of the built content into the writable folder, as a download would, and makes it the current
/// one.
void installBuiltTrack(const std::string& trackId);
/// Loads the current track's tiles, as the loading scene would. Only a race that is drawn needs them.
void loadTiles();

/// A race on the current track, on stage without the loading scene and on the simulated clock. Kart class and
/// controls are whatever LevelUtil names. Make a TestSurface first to have it drawn; otherwise it runs
/// undrawn in a window of 800 x 480. The race stays readable after it has ended, for as long as this object
/// lives.
class TestRace {
public:
    /// Throws when the race cannot be built. The same seed gives the same race.
    explicit TestRace(GameMode mode, std::uint64_t seed = 1);
    ~TestRace();
    TestRace(const TestRace&) = delete;
    TestRace& operator=(const TestRace&) = delete;

    TorvixerEngine* operator->() const { return race_; }
    KartSprite& player() const { return *race_->player(); }

    /// Runs frames until the condition holds; false if it never did.
    [[nodiscard]] bool runUntil(const std::function<bool()>& condition, int maxFrames = 20000) const;
    [[nodiscard]] bool runToTheEnd() const;
    /// Closes the screen that the race has pushed over itself. Without one, a blank screen comes and goes.
    void comeBack() const;

    /// The node of that name anywhere in the race; throws when there is none.
    Node& find(const std::string& name) const;

private:
    ScenePtr scene_;
    TorvixerEngine* race_ = nullptr;
};

}  // namespace torvixer
