/*
 * Turns a count of race steps into lights, sounds and an end signal. init() builds the centred row
 * and starts its drop; after that each update() raises _frame, the one counter that picks the
 * light to change and that hasEnded() reads.
 */
#include "race/hud/StartLights.h"

#include "core/state/TXAudioManager.h"
#include "engine/draw/Sprite.h"
#include "engine/scene/Director.h"
#include "race/hud/HUDScale.h"

namespace torvixer {
namespace {

constexpr int kStepsPerLight = 60;
constexpr int kLastStep = 300;
constexpr float kOverlap = 4;  // points
constexpr float kRestBelowTop = 26;
constexpr float kDropHeight = 80;
constexpr float kDropSeconds = 0.4f;

const std::string kRedFrame = "start_light_red.png";
const std::string kGreenFrame = "start_light_green.png";

}  // namespace

bool StartLights::init() {
    FrameCache::shared().loadSheet("lights.plist");
    float place = -1;
    for (Sprite*& light : _lights) {
        light = add(Sprite::ofFrame("start_light_off.png"));
        if (!light) return false;
        // The factor runs -1, 0, 1, which centres the row on the node.
        light->setPosition({place++ * (light->size().width - kOverlap), 0});
    }
    // The scale has to be set before dropIn(), which reads it to place the row below the top edge.
    setScale(hudScaleByHeight());
    dropIn();
    return true;
}

void StartLights::dropIn() {
    const Size window = Director::shared().windowSize();
    const Point rest{window.width / 2, window.height - kRestBelowTop * scale()};
    setPosition(rest + Point{0, kDropHeight});
    run(moveTo(kDropSeconds, rest, Ease::Out));
}

void StartLights::update(float /*dt*/) {
    if (++_frame == kGreenStep) {
        for (Sprite* light : _lights) light->setFrame(FrameCache::shared().find(kGreenFrame));
        TXAudioManager::sharedManager()->playSound("go.wav", false);
    } else if (_frame < kGreenStep && _frame % kStepsPerLight == 0) {
        // Steps 60, 120 and 180 give indexes 0, 1 and 2. The count is raised before the tests, so
        // step 0, which would give -1, never gets here.
        _lights[_frame / kStepsPerLight - 1]->setFrame(FrameCache::shared().find(kRedFrame));
        TXAudioManager::sharedManager()->playSound("321.wav", false);
    }
}

bool StartLights::hasEnded() const {
    return _frame >= kLastStep;
}

}  // namespace torvixer
