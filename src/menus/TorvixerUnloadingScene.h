#pragma once

#include "core/ui/AbstractScene.h"
#include "engine/scene/Clock.h"

namespace torvixer {

/// The screen after every race, finished or not. One step a frame, it frees the race's textures, commits the
/// result to the player record and starts the sync, while a career race plays the animation of its finishing
/// place. Then it opens the screen that follows that kind of race.
class TorvixerUnloadingScene : public AbstractScene {
public:
    bool init() override;
    void update(float dt) override;
    void touchesEnded(Touches) override { touched = true; }

protected:
    void onAnimationComplete() override { animationCounter = 1; }

private:
    void runStep();
    void showAdOrSync();
    void leaveWhenDone();

    int step = 0;
    bool touched = false;
    /// 0 while the end animation plays; then it counts the frames that have waited.
    int animationCounter = 1;
    TimeOfDay startTime;
};

}  // namespace torvixer
