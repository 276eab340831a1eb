#pragma once

#include "core/ui/AbstractScene.h"

namespace torvixer {

/// Confirms an entry that the web service accepted for the draw.
class TorvixerRaceForPrizesThanks : public AbstractScene {
public:
    bool init() override;
    void onMenuItemPressed(MenuItem& item) override;
};

}  // namespace torvixer
