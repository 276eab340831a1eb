#pragma once

#include "core/ui/AbstractScene.h"

namespace torvixer {

/// Shows how many unused prize codes the player holds. It is pushed over the screen that opened it, and its
/// steps replace one another, so one pop leaves the wallet from any of them.
class TorvixerCodeWallet : public AbstractScene {
public:
    bool init() override;
    void onMenuItemPressed(MenuItem& item) override;
};

}  // namespace torvixer
