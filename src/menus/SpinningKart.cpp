#include "menus/SpinningKart.h"

namespace torvixer {
namespace {

constexpr float kStartDegrees = -135;
constexpr float kDegreesPerFrame = 0.4f;
constexpr float kSliceSeparation = 1.5f;

}  // namespace

SpinningKart* SpinningKart::renew(SpinningKart* previous, Node& screen, Point position, float scale) {
    SpinningKart* kart = screen.addNew<SpinningKart>();
    kart->setPosition(position);
    kart->setScale(scale);
    if (previous) {
        // One at exactly 0 never had a look to turn, so the new one keeps its own starting angle.
        if (previous->getRotation() != 0) kart->setRotation(previous->getRotation());
        previous->removeFromParent();
    }
    return kart;
}

bool SpinningKart::init() {
    if (!AbstractKartSprite::init()) return true;
    setRotation(kStartDegrees);
    setLayerSeparation(kSliceSeparation);
    startUpdates();
    return true;
}

void SpinningKart::update(float /*dt*/) {
    if (turning) setRotation(getRotation() + kDegreesPerFrame);
}

}  // namespace torvixer
