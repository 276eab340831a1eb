#pragma once

#include "core/ui/AbstractScene.h"

namespace torvixer {

/// A challenge between its rounds: the last round's laps and the points so far, each in its own order.
/// Leaving resets nothing, so the challenge can be taken up again until a new one is started.
class TorvixerChallengeResults : public AbstractScene {
public:
    bool init() override;
    void onMenuItemPressed(MenuItem& item) override;

private:
    void updateTimeByIndex(int position, const std::string& name, int time);
    void updateScoreByIndex(int position, const std::string& name, int points);
};

}  // namespace torvixer
