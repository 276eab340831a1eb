#pragma once

#include "core/ui/AbstractScene.h"

namespace torvixer {

/// The bare look of a screen for entering text. It takes no input itself, and no other screen opens it.
class TorvixerTextEntry : public AbstractScene {
public:
    bool init() override;
    void onMenuItemPressed(MenuItem& item) override;
};

}  // namespace torvixer
