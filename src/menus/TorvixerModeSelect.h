#pragma once

#include "core/ui/AbstractScene.h"

namespace torvixer {

/// Where the player picks the kind of race: the career, the challenge or, while a competition is open, the
/// race for prizes. A competition that is open or announced also gets a banner.
class TorvixerModeSelect : public AbstractScene {
public:
    bool init() override;
    /// Holds the packages' keyframes still.
    void update(float /*dt*/) override {}
    void onMenuItemPressed(MenuItem& item) override;

protected:
    void appeared() override;
    void keyAdvancePressed() override { goToGlobarra(); }

private:
    void _init();
    void addMessageShadow();
    void addCompetitionBanner();
    /// Null when the language pack brought no such picture.
    Sprite* addBanner(const std::string& file);
    void hideRaceForPrizes();

    void goToGlobarra();
    void goToChallenge();
    void onCompetitionPressed();
    static void onPreCompetitionPressed();
};

}  // namespace torvixer
