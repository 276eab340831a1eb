#pragma once

#include <memory>

#include "core/ui/AbstractScene.h"

namespace torvixer {

class AbstractKartDefinition;
class SpinningKart;

/// The garage: the player picks the kart's class on a sliding strip of pictures, and one of its four upgrade
/// levels. A level that is not owned is offered for sale. The choices travel in LevelUtil and the
/// preferences.
class TorvixerKartSelect : public AbstractScene {
public:
    bool init() override;
    void update(float dt) override;
    void onMenuItemPressed(MenuItem& item) override;

    /// `button` is 1 to 4, for levels 0 to 3. Equips the level without storing it, or offers it for sale.
    void selectUpgrade(int button);
    void doNext();
    void doPrev();
    /// The previous and the next colour that the player owns.
    void doUp();
    void doDown();

protected:
    void entered() override;
    void updateKeys() override;
    Sprite* createSpriteWithDictionary(const PropertyList& element, bool addToContainer) override;

private:
    void createKartsLayer();
    void placeStrip(float x);
    float restingStripX() const;
    void createSpinningKart();

    void selectClass(int kartType);
    void showEquippedUpgrade();
    void showUpgradeState(int button, bool equipped);
    void showStatBars();
    static std::unique_ptr<AbstractKartDefinition> getKartDefinition();

    void stepToOwnedVariant(void (*step)());
    void saveKartPreference() const;

    /// The strip. Null when the layout has no class pictures.
    Layer* kartsLayer = nullptr;
    std::vector<Sprite*> classPictures;
    /// The class shown, less one.
    int kartIndex = 0;
    SpinningKart* spinningKart = nullptr;
    bool needsRebuild = false;
};

}  // namespace torvixer
