#pragma once

#include "screens/ChallengeTurnScreen.h"

namespace torvixer {

/// Names the winner once every driver has had a turn. The race beneath it replays all the laps together
/// whenever it is resumed, and then shows this screen again.
class TorvixerChallengeDriverEnd : public ChallengeTurnScreen {
public:
    bool init() override;
    void onMenuItemPressed(MenuItem& item) override;
};

}  // namespace torvixer
