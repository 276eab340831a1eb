#pragma once

#include "core/ui/AbstractScene.h"

namespace torvixer {

/// Explains the steering mode in use: three pages for auto-steer, one for the others. It is pushed over the
/// screen that asked for help.
class TorvixerHowToPlay : public AbstractScene {
public:
    bool init() override;
    void onMenuItemPressed(MenuItem& item) override;

    /// Builds the whole screen anew.
    void updatePage();

private:
    void turnTo(int newPage);
    void addAutoSteerPage();
    void addManualPage();

    int page = 1;
};

}  // namespace torvixer
