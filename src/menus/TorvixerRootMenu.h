#pragma once

#include "core/ui/AbstractScene.h"

namespace torvixer {

/// The start page: the play button, a greeting for a player who is logged in, and the language pack's logos.
class TorvixerRootMenu : public AbstractScene {
public:
    bool init() override;
    void update(float dt) override;
    void onMenuItemPressed(MenuItem& item) override;

protected:
    void appeared() override;
    void leaving() override;
    void keyAdvancePressed() override;

private:
    void addLogos();
    void updateFacebookRootMenu();
    void updateMessage();
    /// Reports, once in an installation, which controls the player has chosen.
    static void checkAndExecuteFirstRunCommands();
};

}  // namespace torvixer
