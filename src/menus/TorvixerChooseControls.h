#pragma once

#include "core/state/LevelUtil.h"
#include "core/ui/AbstractScene.h"

namespace torvixer {

/// Asks once, before the first race, how the player wants to steer.
class TorvixerChooseControls : public AbstractScene {
public:
    /// This screen while the player has not chosen, and from then on the loading scene.
    static ScenePtr sceneBeforeRace();

    bool init() override;
    void onMenuItemPressed(MenuItem& item) override;

private:
    void choose(ControlMode mode);
};

}  // namespace torvixer
