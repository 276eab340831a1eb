#pragma once

#include "core/ui/AbstractScene.h"

namespace torvixer {

/// Asks the player to rate the game. The record keeps the answer, and decides from it whether and when to ask
/// again.
class TorvixerRatePopup : public AbstractScene {
public:
    bool init() override;
    void onMenuItemPressed(MenuItem& item) override;
};

}  // namespace torvixer
