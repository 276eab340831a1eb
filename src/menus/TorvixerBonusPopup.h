#pragma once

#include "core/ui/AbstractScene.h"

namespace torvixer {

/// Announces a kart colour that the player is given, and records the gift once it has been seen. The screen
/// that offers the gift sets VARIANT and pushes the popup.
class TorvixerBonusPopup : public AbstractScene {
public:
    static constexpr int kFirstGiftVariant = 8;
    static constexpr int kSecondGiftVariant = 12;

    static inline int VARIANT = 1;
    /// Asks the screen under the popup, which clears it, to go on to the colour screen.
    static inline bool USER_WANTS_TO_CHOOSE_KART = false;

    bool init() override;
    void onMenuItemPressed(MenuItem& item) override;

protected:
    void appeared() override;
    void keyAdvancePressed() override;

private:
    void createSpinningKart();

    int giftNumber = 0;
};

}  // namespace torvixer
