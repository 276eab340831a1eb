#pragma once

#include "core/ui/AbstractScene.h"

namespace torvixer {

/// Pushed over a paused race. It leaves the player's wish in LevelUtil::GAME_SHOULD and pops itself, and the
/// race acts on that in its next frame.
class TorvixerPauseMenu : public AbstractScene {
public:
    bool init() override;
    void update(float dt) override;
    void onMenuItemPressed(MenuItem& item) override;
};

}  // namespace torvixer
