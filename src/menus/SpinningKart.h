#pragma once

#include "race/kart/AbstractKartSprite.h"

namespace torvixer {

/// The menus' preview of a kart, turning slowly on the spot once its screen has appeared. It shows the class
/// and colour that AbstractKartSprite::TYPE and VARIANT name when it is made.
class SpinningKart : public AbstractKartSprite {
public:
    /// Adds a new preview to the screen in place of `previous`, if there is one, and facing the same way.
    static SpinningKart* renew(SpinningKart* previous, Node& screen, Point position, float scale);

    bool init() override;
    void update(float dt) override;

    void setTurning(bool turns) { turning = turns; }

protected:
    void appeared() override { turning = true; }

private:
    bool turning = false;
};

}  // namespace torvixer
