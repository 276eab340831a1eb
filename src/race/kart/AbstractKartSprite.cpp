/*
 * Builds the look of a kart from the sheet that TYPE and VARIANT name, and keeps its layers
 * stacked. init() fills _stack from the bottom up, and the setters for rotation, opacity,
 * separation and jump height then work on that list. A layer's place in the list decides its
 * offset and whether it stays on the ground, so the order in which init() adds the parts matters.
 */
#include "race/kart/AbstractKartSprite.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>

#include "core/state/LevelUtil.h"
#include "engine/draw/Sprite.h"

namespace torvixer {
namespace {

constexpr std::array kColourNames = {"blue",    "green",   "white",   "orange",  "yellow",  "grey",
                                     "vortana", "custom1", "custom2", "custom3", "custom4", "custom5"};
constexpr int kColours = kColourNames.size();
constexpr int kStandardColours = 7;

constexpr int kSlices = 16;
constexpr int kFireFrames = 4;
constexpr int kWingsFrames = 3;
constexpr float kEffectFrameSeconds = 0.04f;
/// The fire, the wings and the slice with the shadow stay down during a jump.
constexpr int kLayersOnTheGround = 3;

std::string frameName(const std::string& animation, int number) {
    return fmt::format("{}_{:04}.png", animation, number);
}

}  // namespace

void AbstractKartSprite::nextVariant() {
    VARIANT = VARIANT >= kColours ? 1 : VARIANT + 1;
}

void AbstractKartSprite::prevVariant() {
    VARIANT = VARIANT <= 1 ? kColours : VARIANT - 1;
}

void AbstractKartSprite::nextNonSpecialVariant() {
    // A custom colour counts as past the end: 9 goes to 1, just as 7 does.
    VARIANT = VARIANT >= kStandardColours ? 1 : VARIANT + 1;
}

std::string AbstractKartSprite::sheetName() {
    // Variants count from 1 and the names from 0. One out of range takes the nearest colour, so 0
    // gives blue.
    return fmt::format("kart{}_{}", TYPE, kColourNames[std::clamp(VARIANT, 1, kColours) - 1]);
}

bool AbstractKartSprite::init() {
    const std::string sheet = sheetName();
    FrameCache::shared().loadSheet(sheet + ".plist");
    _batch = addNew<SpriteBatch>(sheet + ".png");

    _fire = addEffect(sheet + "_fire", kFireFrames);
    // Missing effects are no failure: init() still returns true, but the kart has no slices,
    // because those are added last.
    if (!_fire) return true;
    _fire->setAnchor({0.5f, 0.2f});
    _fire->setScale(0.1f);
    _fire->setOpacity(204);

    _wings = addEffect(sheet + "_wings", kWingsFrames);
    if (!_wings) {
        fmt::print("missing {} \n", frameName(sheet + "_wings", 1));
        return true;
    }

    // A missing frame takes no place in the stack, so the slices above it move down one layer.
    for (int slice = 1; slice <= kSlices; ++slice) addToStack(Sprite::ofFrame(frameName(sheet, slice)));
    setRotation(0);
    layOutStack();
    return true;
}

Sprite* AbstractKartSprite::addToStack(const std::shared_ptr<Sprite>& sprite) {
    return sprite ? _stack.emplace_back(_batch->add(sprite)) : nullptr;
}

Sprite* AbstractKartSprite::addEffect(const std::string& animation, int frameCount) {
    Sprite* const effect = addToStack(Sprite::ofFrame(frameName(animation, 1)));
    if (!effect) return nullptr;
    std::vector<SpriteFramePtr> frames;
    // The first frame must exist for the effect to be made; later ones that are missing only
    // shorten the animation.
    for (int number = 1; number <= frameCount; ++number) {
        if (auto frame = FrameCache::shared().find(frameName(animation, number))) frames.push_back(frame);
    }
    effect->setVisible(false);
    effect->run(animateForever(std::move(frames), kEffectFrameSeconds));
    return effect;
}

void AbstractKartSprite::setRotation(float degrees) {
    _rotation = degrees;
    // The qualified call goes to the base class version. The node itself is not turned, so a
    // facing of 90 gives sprites at -180 while getRotation() still returns 90.
    for (Sprite* sprite : _stack) sprite->Node::setRotation(-90 - degrees);
}

void AbstractKartSprite::setLayerSeparation(float separation) {
    if (separation == _separation) return;
    _separation = separation;
    layOutStack();
}

void AbstractKartSprite::setJumpAmount(float height) {
    _jumpAmount = height;
    // This raises every layer, so the layout has to be redone to push the ground layers back down
    // within the batch.
    _batch->setPosition({0, height});
    layOutStack();
}

void AbstractKartSprite::setOpacity(float opacity) {
    // This also replaces the fire's own opacity from init(). Values must stay within the range, as
    // the narrowing cast would turn 256 into 0.
    for (Sprite* sprite : _stack)
        sprite->setOpacity(static_cast<std::uint8_t>(static_cast<unsigned>(opacity)));
}

void AbstractKartSprite::layOutStack() {
    const bool dropEveryOtherSlice = _shouldOptimise && LevelUtil::OPTIMISATION_LEVEL > 1;
    int layer = 0;
    for (Sprite* sprite : _stack) {
        const bool onTheGround = layer < kLayersOnTheGround;
        // With a separation of 2 and no jump, the fire lies at -2, the wings at 0 and the first
        // slice at 2. A jump of 10 moves these to -12, -10 and -8, while the second slice stays at
        // 4.
        sprite->setPosition(
            {0, static_cast<float>(layer - 1) * _separation - (onTheGround ? _jumpAmount : 0)});
        // Odd layers stay, so a full stack shows 8 of its 16 slices. The effects are never touched
        // here.
        if (!onTheGround && dropEveryOtherSlice) sprite->setVisible(layer % 2 == 1);
        ++layer;
    }
    // A higher stack is seen from a lower angle, so its slices look flatter.
    _batch->setScaleX(0.9f);
    // The default separation of 2 gives 0.775.
    _batch->setScaleY(static_cast<float>(0.9 - _separation * 0.0625));
}

}  // namespace torvixer
