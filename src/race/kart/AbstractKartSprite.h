#pragma once

#include <string>
#include <vector>

#include "engine/scene/Node.h"

namespace torvixer {

class Sprite;

/// The look of a kart: sixteen flat slices, each drawn a little above the one below, which give the view from
/// above a sense of height. The drift fire and the boost wings lie at the bottom of the same stack. A sheet
/// that lacks frames gives a kart without those parts.
class AbstractKartSprite : public Node {
public:
    /// The class (1 to 3) and colour (1 to 12) of the next look that is made. Colours above 7 are custom
    /// ones.
    static inline int TYPE = 1;
    static inline int VARIANT = 1;
    static constexpr int kHalloweenVariant = 12;

    static void nextVariant();
    static void prevVariant();
    static void nextNonSpecialVariant();
    /// The sprite sheet of TYPE and VARIANT, without an ending.
    static std::string sheetName();

    bool init() override;

    /// The facing: degrees, counter-clockwise from +x. It turns each slice, not the node.
    float getRotation() const override { return _rotation; }
    void setRotation(float degrees) override;

    /// Points between neighbouring slices.
    float layerSeparation() const { return _separation; }
    void setLayerSeparation(float separation);
    /// Lifts the kart off its shadow by that many points.
    void setJumpAmount(float height);
    /// From 0 to 255.
    void setOpacity(float opacity);
    /// Whether this kart loses detail when frames take too long.
    void setShouldOptimise(bool optimise) { _shouldOptimise = optimise; }

    /// True for a KartSprite, false for a ghost or a preview.
    virtual bool isRacingKart() const { return false; }

protected:
    float _rotation = 0;
    int _kartType = TYPE;
    bool _shouldOptimise = true;
    Sprite* _fire = nullptr;
    Sprite* _wings = nullptr;

private:
    Sprite* addToStack(const std::shared_ptr<Sprite>& sprite);
    Sprite* addEffect(const std::string& animation, int frameCount);
    void layOutStack();

    Node* _batch = nullptr;
    /// Fire, wings, then the slices from the ground up.
    std::vector<Sprite*> _stack;
    float _separation = 2;
    float _jumpAmount = 0;
};

}  // namespace torvixer
