#pragma once

#include "core/ui/AbstractScene.h"

namespace torvixer {

/// Shows the content server's "dev/test_menu.zip", fetched anew at each opening, so that a layout can be
/// looked at on a device without a new build. Its buttons work as far as they are common ones.
class DevTestMenu : public AbstractScene {
public:
    bool init() override;
    void onMenuItemPressed(MenuItem& item) override;

private:
    void addTiledBackground();
    void addPreview();
    void addBackButton();
};

}  // namespace torvixer
