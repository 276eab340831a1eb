#pragma once

#include "core/ui/AbstractScene.h"

namespace torvixer {

class SpinningKart;

/// The paint shop for the class in AbstractKartSprite::TYPE. Any colour can be tried on the preview, but only
/// one that is owned is kept. After offering a locked one for sale, the screen gives way to a fresh copy of
/// itself, which reads the padlocks again.
class TorvixerKartSelectColor : public AbstractScene {
public:
    bool init() override;
    void update(float dt) override;
    void onMenuItemPressed(MenuItem& item) override;

    static bool getIsVariantUnlocked(int variant);
    /// Shows the colour without storing it.
    void selectVariant(int variant);

protected:
    void entered() override;
    void updateKeys() override;

private:
    ImageItem* variantButton(int variant) const;
    void addPadlocks();
    void createSpinningKart();
    void saveVariant() const;
    void offerVariant();
    void leave();

    /// The class being painted, less one.
    int kartIndex = 0;
    SpinningKart* spinningKart = nullptr;
    bool needsRebuild = false;
    bool unlockPending = false;
};

}  // namespace torvixer
