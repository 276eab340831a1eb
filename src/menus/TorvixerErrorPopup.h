#pragma once

#include "core/ui/AbstractScene.h"

namespace torvixer {

/// Tells the player why the last call to the web service failed.
class TorvixerErrorPopup : public AbstractScene {
public:
    bool init() override;
    void onMenuItemPressed(MenuItem& item) override;
};

}  // namespace torvixer
