#pragma once

#include "screens/RaceResultScreen.h"

namespace torvixer {

/// The result of a career race. The record already holds what was won; this screen shows it, and raises at
/// most one popup: new achievements, else the first gift, else the rate prompt.
class GlobarraRaceComplete : public RaceResultScreen {
public:
    static inline std::string RACED_TRACK;
    static inline std::string RACED_LOCATION;

    bool init() override;
    void update(float dt) override;
    void onMenuItemPressed(MenuItem& item) override;

protected:
    void keyAdvancePressed() override { gotoNextRace(); }
    void updateFacebook() override;

private:
    void showRewards();
    void showDifference(std::string_view name, int hundredths);
    void showPosition();
    void raisePopup();
    void raceAgain();
    void gotoNextRace() { gotoTrackAfter(RACED_TRACK); }

    /// Frames on stage. It goes on counting after a popup, so no second one is raised.
    int updateCount = 0;
};

}  // namespace torvixer
