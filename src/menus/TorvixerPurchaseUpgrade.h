#pragma once

#include "core/ui/AbstractScene.h"

namespace torvixer {

/// Asks whether to spend credits on an upgrade level or a colour. A purchase turns it into the achievement
/// popup, and too few credits into a notice; either way the player ends on the screen that pushed it.
class TorvixerPurchaseUpgrade : public AbstractScene {
public:
    static constexpr int kNoLevel = -1;

    /// The item's key in the player record, and the upgrade level that buying it equips.
    static inline std::string UPGRADE_NAME;
    static inline int UPGRADE_INDEX = kNoLevel;

    /// Sets the two and pushes the screen.
    static void offer(std::string key, int level);

    bool init() override;
    void onMenuItemPressed(MenuItem& item) override;

private:
    void buy();
    void showNotEnough();

    bool notEnoughShown = false;
};

}  // namespace torvixer
