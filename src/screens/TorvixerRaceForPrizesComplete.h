#pragma once

#include "core/ui/AbstractScene.h"

namespace torvixer {

/// Holds the best lap of a competition race against the target, and offers the draw to a player who met it.
class TorvixerRaceForPrizesComplete : public AbstractScene {
public:
    bool init() override;
    void onMenuItemPressed(MenuItem& item) override;

private:
    void addResultPicture(bool passed);
    void showTarget(float seconds);
    void offerOnlyAnotherRace();
};

}  // namespace torvixer
