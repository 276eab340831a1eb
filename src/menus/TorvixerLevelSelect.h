#pragma once

#include "core/ui/AbstractScene.h"

namespace torvixer {

/// For developers: every track as a plain button that loads it at once, downloaded or not.
class TorvixerLevelSelect : public AbstractScene {
public:
    bool init() override;
    void onMenuItemPressed(MenuItem& item) override;

private:
    void addTrackList();
};

}  // namespace torvixer
