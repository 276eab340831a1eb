#pragma once

#include "core/ui/AbstractScene.h"

namespace torvixer {

/// Introduces the competition and sets up its race, in which everybody drives the base kart of one class.
class TorvixerRaceForPrizes : public AbstractScene {
public:
    bool init() override;
    void onMenuItemPressed(MenuItem& item) override;

private:
    void startRace();
};

}  // namespace torvixer
