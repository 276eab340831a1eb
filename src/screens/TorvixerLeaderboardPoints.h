#pragma once

#include "core/ui/AbstractScene.h"

namespace torvixer {

/// Two boards of players by their points: those of the player's country or of the world, and the player's
/// friends. It is pushed, and fetches both while it is being made, so whoever opens it shows the wait
/// overlay. A board that cannot be fetched stays empty.
class TorvixerLeaderboardPoints : public AbstractScene {
public:
    bool init() override;
    void onMenuItemPressed(MenuItem& item) override;

protected:
    void updateFacebook() override;

private:
    /// False when the button is not one of the choices.
    bool choose(const std::string& button);
    void inviteFriends();

    void updateLeaderboards();
    void doUpdateLeaderboards();
    void updateLeaderboard(const std::string& scope, int firstRow);
    void updateScoreByIndex(int row, int rank, int score, const std::string& name);
    void updateUI();

    std::string view = "overall";
    bool thisWeek = true;
    bool global = false;
};

}  // namespace torvixer
