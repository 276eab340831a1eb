#pragma once

#include "screens/RaceResultScreen.h"

namespace torvixer {

/// The result of a practice race: its three laps, with no rewards and no popups.
class TimeTrialRaceComplete : public RaceResultScreen {
public:
    bool init() override;
    void onMenuItemPressed(MenuItem& item) override;
};

}  // namespace torvixer
