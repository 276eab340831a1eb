#pragma once

#include "core/ui/AbstractScene.h"

namespace torvixer {

/// Explains the challenge, in which two to six drivers share one device and take turns at the same lap.
class TorvixerChallengeInstructions : public AbstractScene {
public:
    bool init() override;
    void onMenuItemPressed(MenuItem& item) override;
};

}  // namespace torvixer
