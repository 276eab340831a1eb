// Routes the HUD, the keys and the tilt to the player's kart.

#include <algorithm>
#include <cmath>

#include "engine/input/Menu.h"
#include "race/TorvixerEngine.h"
#include "race/hud/HUDLayer.h"
#include "race/kart/KartSprite.h"
#include "race/kart/KartWorldObject.h"
#include "race/world/DravoFastLayer.h"

namespace torvixer {
namespace {

/// Under auto-steer, tilting moves the kart across the track.
constexpr float kOffsetPerTilt = 180;  // points per g
constexpr float kMaxOffset = 150;

constexpr float kZoomPerStep = 0.01f;
constexpr float kMinZoom = 0.1f;

/// Gentle near the middle, and at full lock from about 0.4 g.
float steeringForTilt(float tilt) {
    return std::copysign(1.4f * (std::pow(std::abs(tilt) + 1, 1.6f) - 1), tilt);
}

float pressure(const MenuItem* item, bool key) {
    return item->isSelected() || key ? 1 : 0;
}

}  // namespace

/// Smooths a trembling hand over about eight readings, but follows a deliberate movement at once.
void TorvixerEngine::tilted(float x) {
    const float change = x - _tilt;
    const float urgency = std::min(3 * std::abs(change), 1.f);
    _tilt += change / (8 - 7 * urgency);
}

void TorvixerEngine::touchesMoved(Touches touches) {
    const Point touch = touches.front().position;
    if (_lastTouch != Point{}) {
        _worldContainer->setPosition(_worldContainer->position() + (touch - _lastTouch) / _zoomNode->scale());
    }
    _lastTouch = touch;
}

void TorvixerEngine::updatePlayer(float dt) {
    if (!_player) return;
    if (GAME_MODE == GAME_MODE_AI_TEST) return _playerObject->update(dt);

    _player->setOffset(std::clamp(kOffsetPerTilt * _tilt, -kMaxOffset, kMaxOffset));
    if (_player->ai() == 0) {
        steerPlayer();
        if (!_player->stopped()) workPlayersPedals();
    }
    if (LevelUtil::BUTTON_START_DOWN) LevelUtil::GAME_SHOULD = GAME_SHOULD_PAUSE;
    if (LevelUtil::VIEW_ONLY) zoomView();
    _playerObject->update(dt);
}

void TorvixerEngine::steerPlayer() {
    if (LevelUtil::CONTROL_MODE == CONTROL_MODE_MANUAL) {
        _player->setSteeringRatio(pressure(_hud->rightItem, LevelUtil::BUTTON_RIGHT_DOWN) -
                                  pressure(_hud->leftItem, LevelUtil::BUTTON_LEFT_DOWN));
    } else if (LevelUtil::CONTROL_MODE == CONTROL_MODE_TILT) {
        _player->setSteeringRatio(steeringForTilt(_tilt));
    }
}

void TorvixerEngine::workPlayersPedals() {
    if (_hud->hasPedalButtons()) {
        _player->setThrottleRatio(pressure(_hud->accelerateItem, LevelUtil::BUTTON_ACCELERATE_DOWN));
        _player->setBrakeRatio(pressure(_hud->reverseItem, LevelUtil::BUTTON_BRAKE_DOWN));
        return;
    }
    // The upper half of the slider accelerates and the lower half brakes.
    const float slider = LevelUtil::BUTTON_BRAKE_DOWN ? 0 : _hud->sliderValue();
    const bool floored = LevelUtil::BUTTON_ACCELERATE_DOWN && !LevelUtil::BUTTON_BRAKE_DOWN;
    _player->setThrottleRatio(floored ? 1 : (slider - 0.5f) * 2);
    _player->setBrakeRatio(1 - 2 * slider);
}

void TorvixerEngine::zoomView() {
    if (_hud->leftItem->isSelected()) {
        _zoomNode->setScale(std::max(_zoomNode->scale() - kZoomPerStep, kMinZoom));
    } else if (_hud->rightItem->isSelected()) {
        _zoomNode->setScale(_zoomNode->scale() + kZoomPerStep);
    }
}

}  // namespace torvixer
