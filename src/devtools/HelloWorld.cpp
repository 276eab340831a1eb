/*
 * Fills one layer with sample drawings at fixed places in the small design size, then fits the
 * whole layer to the window.
 */
#include "devtools/HelloWorld.h"

#include <fmt/core.h>

#include "core/ui/DravoMenuScene.h"
#include "engine/draw/ColorLayer.h"
#include "engine/scene/Director.h"
#include "race/kart/AbstractKartSprite.h"

namespace torvixer {
namespace {

constexpr Point kCentre{kSmallDesignSize.width / 2, kSmallDesignSize.height / 2};
constexpr int kInFront = 1;
constexpr int kKartVariant = 4;

}  // namespace

bool HelloWorld::init() {
    // Added before the colour layers, yet drawn over them, because its menu has the higher order
    // kInFront.
    addButton();
    addNew<ColorLayer>(Color{10, 30, 10}, 255, Size{960, 640})->setPosition({-200, 0});
    addNew<ColorLayer>(Color{70, 40, 40}, 255, kSmallDesignSize)->setPosition({1, 0});
    add(make<Label>("背景画像を変", "Thonburi", 34), kInFront)->setPosition({kCentre.x, 300});
    addPicture();
    addKart();
    fitToWindowHeight(*this, kSmallDesignSize);
    return true;
}

void HelloWorld::addButton() {
    Menu* menu = add(make<Menu>(), kInFront);
    ImageItem* button = menu->addNew<ImageItem>("btn_base.png", "btn_base_down.png", [](MenuItem&) {
        Director::shared().replace(makeScene<DravoMenuScene>());
    });
    button->setName("close_btn");
    // Half the button's width plus 4 leaves a margin of 4 to the right edge of the design area.
    button->setPosition({kSmallDesignSize.width - button->size().width / 2 - 4, 22});
}

void HelloWorld::addPicture() {
    Sprite* picture = addNew<Sprite>("DravoBG.png");
    // The result is null when the picture cannot be made; the scene then goes on without it.
    if (!picture) return;
    picture->setPosition(kCentre);
    picture->setScale(0.9f * static_cast<float>(Director::shared().contentScale()));
    picture->setRotation(15);
    picture->setOpacity(200);
}

void HelloWorld::addKart() {
    fmt::print("create kart sprite\n");
    // Set before the kart is made. The variant is static, so it stays at this value after the
    // screen has gone.
    AbstractKartSprite::VARIANT = kKartVariant;
    addNew<AbstractKartSprite>()->setPosition(kCentre);
}

}  // namespace torvixer
