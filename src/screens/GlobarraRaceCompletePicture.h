#pragma once

#include "core/ui/AbstractScene.h"

namespace torvixer {

/// An interlude: the location's picture for about four seconds, and then the career result. The common
/// buttons do nothing meanwhile.
class GlobarraRaceCompletePicture : public AbstractScene {
public:
    bool init() override;
    void update(float dt) override;
    void onMenuItemPressed(MenuItem& item) override;

private:
    int updateCount = 0;
};

}  // namespace torvixer
