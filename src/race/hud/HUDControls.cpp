// The HUD's touch controls.

#include <algorithm>
#include <cmath>

#include "core/ui/FingerGlow.h"
#include "engine/draw/Sprite.h"
#include "race/hud/HUDLayer.h"
#include "race/hud/HUDScale.h"

namespace torvixer {
namespace {

/// From the window's edge to the middle of a touch area.
constexpr float kOuterAreaInset = 45;
constexpr float kInnerAreaInset = 145;
/// With nothing beside them, the two steering strips are wider.
constexpr float kLoneStripWidening = 1.6f;
// Serves two ways in createSlider: under manual steering it is the margin left out on each side,
// otherwise it is the width of the zone itself, along the right edge.
constexpr float kSliderZoneWidth = 100;

/// Heights on the right panel.
constexpr float kSliderBottom = 50;
// Halfway between bottom and top, so an untouched slider reads (155 - 50) / (260 - 50) = 0.5.
constexpr float kSliderMiddle = 155;
constexpr float kSliderTop = 260;
// Each update covers 1 / 1.8 of the distance left, whatever the dt: from 0 towards 155 the handle
// goes to about 86, then to about 124.
constexpr float kHandleLag = 1.8f;

constexpr float kButtonUpY = 20;
constexpr float kButtonDownY = 14;
constexpr float kZoomButtonY = 50;

/// What the two steering buttons take from the width of the brake bar.
constexpr float kBrakeBarMargins = 220;
constexpr float kBrakePieceY = -26;
constexpr float kBrakeOverlapPixels = 4;
// Ends the filling loop even if a piece is no wider than its overlap, when the length would not
// reach the room.
constexpr int kMaxBrakePieces = 256;

float contentScale() {
    return static_cast<float>(Director::shared().contentScale());
}

// The press only leaves a request, which the race has to pick up from GAME_SHOULD.
void onPausePressed(MenuItem& /*sender*/) {
    LevelUtil::GAME_SHOULD = GAME_SHOULD_PAUSE;
}

void setY(Node& node, float y) {
    node.setPosition({node.position().x, y});
}

}  // namespace

/// A menu follows one finger, so the controls of the left hand and of the right hand are in two.
void HUDLayer::createControls() {
    Menu& leftHand = *addNew<Menu>();
    Menu& rightHand = *addNew<Menu>();
    const float width = size().width;
    const float outer = kOuterAreaInset * hudScaleByWidth();
    const float inner = kInnerAreaInset * hudScaleByWidth();
    leftItem = createTouchArea(leftHand, "left_btn", outer, _isManual);
    rightItem = _schemeB ? createTouchArea(leftHand, "right_btn", inner, _isManual)
                         : createTouchArea(rightHand, "right_btn", width - outer, _isManual);
    accelerateItem = createTouchArea(rightHand, "accelerate_btn", width - outer, hasPedalButtons());
    reverseItem = createTouchArea(rightHand, "reverse_btn", width - inner, hasPedalButtons());

    // The pictures copy position and visibility from the touch areas, so all four areas must exist
    // by now. Nothing links them afterwards: widening a strip leaves its picture as it was.
    if (_isManual) createButtonPictures();
    if (_isManual && !_schemeB) {
        for (Node* strip : {leftItem, rightItem}) strip->setScaleX(strip->scaleX() * kLoneStripWidening);
        createBrakeBar();
    }
    createSlider();
    createPauseButton(leftHand);
    if (LevelUtil::VIEW_ONLY) createZoomButtons();
}

// Opacity 0 hides the area's picture, while the visible flag says whether the chosen scheme uses
// the area. The two are set apart so that a strip can be in use and still not be seen.
ImageItem* HUDLayer::createTouchArea(Menu& menu, const char* name, float x, bool visible) {
    ImageItem* const area = menu.addNew<ImageItem>("solid_green.png", "finger_glow_down.png");
    area->setName(name);
    area->setPosition({x, size().height / 2});
    area->setScaleX(contentScale() * hudScaleByWidth() * 0.9f);
    area->setScaleY(contentScale() * size().height / 100);
    area->setOpacity(0);
    area->setVisible(visible);
    return area;
}

float HUDLayer::buttonScale() const {
    return hasPedalButtons() ? hudScaleByWidth() : 1;
}

void HUDLayer::createButtonPictures() {
    const auto addPicture = [this](const ImageItem* area, const char* frame, float x) {
        Sprite* const picture = _buttonBatch->add(Sprite::ofFrame(frame));
        // The height is filled in by updateControls, which init reaches through update(0).
        picture->setPosition({x, 0});
        picture->setScale(buttonScale());
        picture->setVisible(area->isVisible());
        _buttons.push_back({area, picture});
    };
    addPicture(leftItem, "gui_btn_left.png", std::round(leftItem->position().x));
    addPicture(rightItem, "gui_btn_right.png", std::round(rightItem->position().x));
    addPicture(accelerateItem, "gui_btn_accelerate.png", accelerateItem->position().x);
    addPicture(reverseItem, "gui_btn_reverse.png", reverseItem->position().x);
}

/// As many pieces as fit between the steering buttons, carried by a sprite that draws nothing itself.
void HUDLayer::createBrakeBar() {
    _brakeBar = _buttonBatch->add(Sprite::ofFrame("gui_brake_mid_small.png"));
    _brakeBar->setTextureRect({});

    float length = 0;
    const auto append = [&](const std::shared_ptr<Sprite>& piece) {
        _brakeBar->add(piece);
        piece->setAnchor({0, 0});
        piece->setPosition({length, kBrakePieceY});
        // Consecutive pieces overlap by four pixels: at content scale 2, a piece 20 points wide
        // advances the length by 18.
        length += piece->size().width - kBrakeOverlapPixels / contentScale();
    };
    const auto leftEnd = Sprite::ofFrame("gui_brake_end_left.png");
    const auto rightEnd = Sprite::ofFrame("gui_brake_end_right.png");
    // Compared with the running length, which already holds the left end. The short middle piece
    // and the right end are added after the loop, whether or not any full piece fitted.
    const float room = size().width - kBrakeBarMargins - leftEnd->size().width - rightEnd->size().width;

    append(leftEnd);
    for (int pieces = 0; length < room && pieces < kMaxBrakePieces; ++pieces)
        append(Sprite::ofFrame("gui_brake_mid.png"));
    append(Sprite::ofFrame("gui_brake_mid_small.png"));
    append(rightEnd);
    _brakeBar->setPosition({std::round((size().width - length) / 2), kButtonUpY});
}

void HUDLayer::createSlider() {
    const float width = size().width;
    setTakesTouches(!hasPedalButtons());
    if (_isManual) {
        _slider.zoneLeft = kSliderZoneWidth * hudScaleByWidth();
        _slider.zoneRight = width - _slider.zoneLeft;
    } else {
        // The zone grows with the window: at twice the small design width it is 200 points wide.
        _slider.zoneLeft = width - kSliderZoneWidth * width / kSmallDesignSize.width;
        _slider.zoneRight = width;
    }

    if (LevelUtil::CONTROL_MODE != CONTROL_MODE_AUTO_STEER) return;
    _sliderHandle = _rightPanelNode->add(Sprite::ofFrame("handle.png"), -1);
    _sliderHandle->setPosition({_rightPanel->size().width - _sliderHandle->size().width / 2 + 4, 0});
}

void HUDLayer::createPauseButton(Menu& menu) {
    Node* const button = menu.add(makeFingerGlow(onPausePressed));
    button->setName("pause_btn");
    button->setPosition({size().width / 2, size().height});
    button->setScale(contentScale() * buttonScale());
}

/// In view-only mode the steering areas zoom out and in.
void HUDLayer::createZoomButtons() {
    // The areas were built transparent, as tall as the window, and hidden unless steering is
    // manual, so each of these settings is replaced here. The horizontal scale stays.
    for (ImageItem* item : {leftItem, rightItem}) {
        item->setPicture(ImageItem::Look::Normal, make<Sprite>("finger_glow.png"));
        item->setOpacity(255);
        item->setVisible(true);
        item->setScaleY(contentScale());
        setY(*item, kZoomButtonY);
    }
    accelerateItem->setVisible(false);
    reverseItem->setVisible(false);
}

// The 0 lasts until the next updateControls, which works the value out again from sliderTarget.
void HUDLayer::reset() {
    releaseSlider();
    _slider.value = 0;
}

void HUDLayer::releaseSlider() {
    _slider.held = false;
    _slider.trackedTouch.reset();
}

/// One new finger takes the slider from the finger that held it, or frees it by landing outside its zone.
void HUDLayer::touchesBegan(Touches touches) {
    // Several fingers landing together do not disturb the one that holds the slider. If it is free
    // and several land in the zone, the last in the list gets it.
    if (_slider.held && touches.size() > 1) return;
    _slider.held = false;
    for (const Touch& touch : touches) {
        if (touch.position.x < _slider.zoneLeft || touch.position.x > _slider.zoneRight) continue;
        _slider.trackedTouch = touch.id;
        _slider.touchY = touch.position.y;
        _slider.held = true;
    }
}

void HUDLayer::touchesMoved(Touches touches) {
    if (const Touch* touch = trackedAmong(touches)) _slider.touchY = touch->position.y;
}

void HUDLayer::touchesEnded(Touches touches) {
    if (trackedAmong(touches)) releaseSlider();
}

const Touch* HUDLayer::trackedAmong(Touches touches) const {
    // Without a tracked touch the optional is empty and equals no id, so the answer is null.
    const auto found = std::ranges::find_if(
        touches, [this](const Touch& touch) { return touch.id == _slider.trackedTouch; });
    return found == touches.end() ? nullptr : &*found;
}

/// A height on the right panel.
float HUDLayer::sliderTarget() const {
    // Here a touch means braking: held gives 50 and so the value 0, released gives 260 and so the
    // value 1.
    if (_isManual && !_schemeB) return _slider.held ? kSliderBottom : kSliderTop;
    if (!_slider.held) return kSliderMiddle;
    // The panels hang from the top edge, so on a large device the extra height below them is taken
    // off. With scale 1 and nothing to take off, a touch at 200 gives (200 - 50) / 210, about
    // 0.71, and one at 300 is clamped to 260 and gives 1.
    const float panelBottom = LevelUtil::IS_DEVICE_LARGE ? size().height - kSmallDesignSize.height : 0;
    return std::clamp(_slider.touchY / _rightPanel->scale() - panelBottom, kSliderBottom, kSliderTop);
}

void HUDLayer::updateControls() {
    const float target = sliderTarget();
    // The value follows the target at once; only the handle trails behind it.
    _slider.value = (target - kSliderBottom) / (kSliderTop - kSliderBottom);
    if (_sliderHandle) {
        const float y = _sliderHandle->position().y;
        setY(*_sliderHandle, y + (target - y) / kHandleLag);
    }

    const auto sink = [this](Node& picture, bool pressed) {
        setY(picture, std::round((pressed ? kButtonDownY : kButtonUpY) * buttonScale()));
    };
    for (const Button& button : _buttons) sink(*button.picture, button.area->isSelected());
    if (_brakeBar) sink(*_brakeBar, _slider.held);
}

}  // namespace torvixer
