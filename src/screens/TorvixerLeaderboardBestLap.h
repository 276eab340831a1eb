#pragma once

#include "core/data/JSONValue.h"
#include "core/ui/AbstractScene.h"
#include "menus/FlagStrip.h"

namespace torvixer {

/// The best laps on the three tracks of one location, in the current kart class. The three boards are fetched
/// side by side while the screen waits; one that fails or takes too long stays empty. The first fetch happens
/// while the screen is being made, so whoever opens it shows the wait overlay.
class TorvixerLeaderboardBestLap : public AbstractScene {
public:
    bool init() override;
    void update(float dt) override;
    void onMenuItemPressed(MenuItem& item) override;

private:
    void openOnCurrentLocation();
    void showLocation();
    std::string trackId(int track) const;

    void updateLeaderboards();
    void doUpdateLeaderboards();
    void updateLeaderboardWithJSON(const JSONObject& reply, int firstRow);
    void updateScoreByIndex(int row, int rank, int time, const std::string& name, bool isMe);

    static inline int rememberedFlag = 0;
    FlagStrip flags{*this, FlagStrip::Pictures::Kept, rememberedFlag, [this] { showLocation(); }};

    std::string location;
    bool thisWeek = true;
    /// The rows around the player's own, not the top five.
    bool overall = true;
    /// The first fetch does not wait for an overlay to be drawn.
    bool immediate = true;
};

}  // namespace torvixer
