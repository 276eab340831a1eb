#pragma once

#include "core/ui/AbstractScene.h"

namespace torvixer {

/// Asks how many drivers take part, and starts a new challenge for them. Until then the rounds, names and
/// points of the last one are kept.
class TorvixerChallengeSelectDrivers : public AbstractScene {
public:
    bool init() override;
    void onMenuItemPressed(MenuItem& item) override;

private:
    void addChallengers(int count);
    void updateChallengers();
    void startChallenge();
};

}  // namespace torvixer
