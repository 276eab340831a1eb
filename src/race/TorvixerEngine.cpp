/*
 * Runs one race from building the track to handing over to the next screen. `init` resets the
 * shared state, builds the layers and the physics world, loads the level and places the karts, in
 * that order because later parts use the earlier ones. From then on `update` drives the race: it
 * first follows a requested pause, restart or quit, then runs one or more steps through
 * `updateStateNormal`. Outside a challenge, the finish is a counter that advances with those steps
 * and leads to `doRaceComplete`, which stores the results and replaces the race.
 */
#include "race/TorvixerEngine.h"

#include <box2d/b2_world.h>

#include <algorithm>
#include <cmath>
#include <utility>

#include "core/state/TXAudioManager.h"
#include "core/state/TXBundleManager.h"
#include "core/state/TrackInfo.h"
#include "engine/draw/Sprite.h"
#include "engine/draw/TextureCache.h"
#include "engine/io/Device.h"
#include "engine/scene/Director.h"
#include "race/TorvixerCameraController.h"
#include "race/hud/HUDLayer.h"
#include "race/hud/StartLights.h"
#include "race/kart/KartSprite.h"
#include "race/kart/KartWorldObject.h"
#include "race/world/Box2DView.h"
#include "race/world/DravoFastLayer.h"
#include "race/world/GuideArrows.h"
#include "race/world/TorvixContactListener.h"
#include "services/TXUserManager.h"

namespace torvixer {
namespace {

constexpr unsigned kShowHudStep = 60;
/// Steps after the player's finish.
constexpr int kHideHudStep = 30;
constexpr int kSlowMotionStep = 225;
constexpr int kFinishSteps = 240;
// Set to 1 at the finish, the count is 2 on the next frame and 3 on the one after, which ends the
// race. No steps run in between.
constexpr int kFramesToRaceEnd = 2;

constexpr float kViewOnlySkill = 0.8f;
constexpr float kViewOnlyTurn = 0.1f;  // degrees per step

constexpr float kMusicVolume = 0.6f;
constexpr float kBuiltInLocationMusicVolume = 0.8f;

/// The world is sized for a window of 480 x 320; a large screen shows more of it.
float deviceScale() {
    const Size window = Director::shared().windowSize();
    // A window of 960 x 640 gives min(2, 2) = 2, or 1.4 on a large device.
    const double scale = std::min(window.height / 320.0, window.width / 480.0);
    return static_cast<float>(LevelUtil::IS_DEVICE_LARGE ? scale * 0.7 : scale);
}

/// Seconds. It shrinks while every frame still runs one step, which slows the picture down.
float slowMotionStep(int stepsSinceFinish) {
    // Falls from 1 at step 225 to 0 at step 240, so the physics step shrinks from 1/60 to 1/460 of
    // a second.
    const float remaining =
        static_cast<float>(kFinishSteps - stepsSinceFinish) / (kFinishSteps - kSlowMotionStep);
    return 1 / ((1 - remaining) * 400 + LevelUtil::CODE_FRAMERATE);
}

void setVolumes(float music, float effects) {
    TXAudioManager::sharedManager()->setBackgroundMusicVolume(music);
    TXAudioManager::sharedManager()->setEffectsVolume(effects);
}

void playMusic(const std::string& file, float volume) {
    TXAudioManager::sharedManager()->playBackgroundMusic(file);
    setVolumes(volume, 1);
}

/// A level that the record does not own, left by a save cut short or a record replaced, races as the
/// standard kart, as the kart select then shows it.
void fallBackToAnOwnedUpgrade() {
    if (!TXUserManager::sharedManager()->hasUpgradeLevel(LevelUtil::KART_TYPE, LevelUtil::KART_UPGRADE))
        LevelUtil::KART_UPGRADE = 0;
}

// The flags are shared state, so a key held as another screen took over could otherwise stay down
// in the race.
void releaseKeys() {
    LevelUtil::BUTTON_ACCELERATE_DOWN = false;
    LevelUtil::BUTTON_BRAKE_DOWN = false;
    LevelUtil::BUTTON_LEFT_DOWN = false;
    LevelUtil::BUTTON_RIGHT_DOWN = false;
    LevelUtil::BUTTON_START_DOWN = false;
}

}  // namespace

TorvixerEngine::TorvixerEngine() = default;

TorvixerEngine::~TorvixerEngine() {
    // Needs the physics world, so it runs before the members are destroyed.
    removePlayer();
    // A later engine may have put itself here already, and its entry must survive.
    if (INSTANCE == this) INSTANCE = nullptr;
}

bool TorvixerEngine::init() {
    resetGameState();
    fallBackToAnOwnedUpgrade();
    _kartDefinition = AbstractKartDefinition::forKart(LevelUtil::KART_TYPE, LevelUtil::KART_UPGRADE);
    createLayers();
    populateLevel();
    if (!_kartDefinition || !_hud || !loadLevel()) return false;
    createMapAndroid();

    // `createPlayer` gives the camera its target, so the camera has to exist by then.
    _camera = std::make_unique<TorvixerCameraController>(_worldContainer);
    setUpPlayer();
    settleTheGrid();
    createAI(_rules.computerKarts);

    _hud->hideHUDImmediately(true);
    // A challenge opens with its first driver's screen.
    setVisible(GAME_MODE != GAME_MODE_CHALLENGE);
    setTakesTouches(LevelUtil::VIEW_ONLY);
    startUpdates();
    return true;
}

void TorvixerEngine::resetGameState() {
    INSTANCE = this;
    GAME_MODE = LevelUtil::GAME_MODE;
    AbstractKartSprite::TYPE = LevelUtil::KART_TYPE;
    LevelUtil::GAME_SHOULD = GAME_SHOULD_NONE;
    LevelUtil::OPTIMISATION_LEVEL = -1;
    LevelUtil::DID_FINISH_RACE = false;
    LevelUtil::DEVICE_SCALE_ADJUSTMENT = deviceScale();
    LevelUtil::clearStats();
    Director::shared().clearStatistics();
}

void TorvixerEngine::createLayers() {
    const std::string sheet =
        TXBundleManager::readableSheet("level_" + TrackInfo::locationOf(LevelUtil::CURRENT_TRACK));
    FrameCache::shared().loadSheet(sheet + ".plist");

    _zoomNode = addNew<Node>();
    // With the origin in the middle of the window, zooming keeps the centre of the view where it
    // is.
    _zoomNode->setPosition({size().width / 2, size().height / 2});
    _worldContainer = _zoomNode->addNew<DravoFastLayer>();
    _tileLayer = _worldContainer->addNew<Node>();
    _drivingLineLayer = _worldContainer->addNew<GuideArrows>();
    _kartLayer = _worldContainer->addNew<Node>();
    _ghostLayer = _worldContainer->addNew<Node>();
    _particleLayer = _worldContainer->addNew<Node>();
    _levelSheet = _worldContainer->addNew<SpriteBatch>(sheet + ".png");

    // A sibling of the world container and not its child, so `updateStateNormal` copies the
    // container's position to it after the camera has moved.
    _box2DView = _zoomNode->addNew<Box2DView>();
    _contactListener = std::make_unique<TorvixContactListener>();
    // Box2D keeps a plain pointer and doesn't own the listener, so `_contactListener` must outlive
    // every later step.
    world().SetContactListener(_contactListener.get());

    _hud = addNew<HUDLayer>();
    _startLights = addNew<StartLights>();
}

void TorvixerEngine::setUpPlayer() {
    if (GAME_MODE == GAME_MODE_CHALLENGE) AbstractKartSprite::VARIANT = LevelUtil::CHALLENGER_VARIANT[1];
    createPlayer(_rules.playerSlot);

    if (GAME_MODE == GAME_MODE_AI_TEST) {
        _player->setDynamicAI(LevelUtil::AI_TEST_AI_LEVEL);
        // Replaces the nodes that `createKart` took from `_nodes`: this kart drives along the
        // computer karts' line.
        _player->setTargetNode(_nodes2.first());
        _player->setPositionNode(_nodes2.first());
    } else if (LevelUtil::VIEW_ONLY && GAME_MODE == GAME_MODE_GLOBARRA) {
        _player->setAI(kViewOnlySkill);
    } else {
        _player->setAI(0);
        _kartLayer->setVisible(!LevelUtil::VIEW_ONLY);
        _particleLayer->setVisible(!LevelUtil::VIEW_ONLY);
    }
}

void TorvixerEngine::entered() {
    Device::setKeepAwake(true);
}

/// Also each time a screen that was pushed over the race has gone.
void TorvixerEngine::appeared() {
    // The screens before kept their pictures cached, and nothing of the race will show them.
    TextureCache::shared().purgeUnused();
    releaseKeys();
    // Hidden at once, since the next `update` ends the race.
    if (LevelUtil::GAME_SHOULD == GAME_SHOULD_QUIT) return setVisible(false);
    if (LevelUtil::GAME_SHOULD == GAME_SHOULD_RESTART) return;

    const bool builtIn = LevelUtil::CURRENT_LOCATION == TrackInfo::kBuiltInLocation;
    playMusic(TXBundleManager::readablePath(LevelUtil::CURRENT_LOCATION + ".mp3"),
              builtIn ? kBuiltInLocationMusicVolume : kMusicVolume);
    if (GAME_MODE == GAME_MODE_CHALLENGE) resumeChallenge();
}

void TorvixerEngine::leaving() {
    if (_raceComplete) {
        playMusic("MENU.mp3", kMusicVolume);
    } else {
        // `playMusic` in `appeared` brings both volumes back when the race returns.
        setVolumes(0, 0);
    }
    Device::setKeepAwake(false);
}

void TorvixerEngine::update(float dt) {
    if (_completeCountdown > 0) {
        if (++_completeCountdown > kFramesToRaceEnd) doRaceComplete();
        return;
    }
    if (followRequest()) return;
    runSteps(dt);
    if (GAME_MODE != GAME_MODE_AI_TEST) updatePerformanceOptimisation();
}

/// Answers whether there was a request. A restart stays requested until the next race is built.
bool TorvixerEngine::followRequest() {
    switch (LevelUtil::GAME_SHOULD) {
        case GAME_SHOULD_QUIT: doRaceComplete(); return true;
        case GAME_SHOULD_RESTART:
            // Without this the request, which is still set, would start another replacement on the
            // next frame.
            stopAllTimers();
            replaceWithLoadingScene();
            return true;
        case GAME_SHOULD_PAUSE:
            // Cleared before the push, or the race would open the menu again as soon as it came
            // back.
            LevelUtil::GAME_SHOULD = GAME_SHOULD_NONE;
            LevelUtil::BUTTON_START_DOWN = false;
            pushPauseMenu();
            return true;
        default: return false;
    }
}

/// A step is always a sixtieth of a second of race time, so half the frame rate takes two a frame.
void TorvixerEngine::runSteps(float dt) {
    const float stepsPerFrame = GAME_MODE == GAME_MODE_AI_TEST
                                    ? LevelUtil::AI_TEST_FAST_FORWARD_FACTOR
                                    : LevelUtil::CODE_FRAMERATE / LevelUtil::TARGET_FRAMERATE;
    // At 30 frames a second 60 / 30 = 2 steps each get half of `dt`. A factor of 1.5 rounds up to
    // 2 steps, each with `dt` / 1.5.
    const auto steps = static_cast<int>(std::ceil(stepsPerFrame));
    for (int step = 0; step < steps; ++step) updateStateNormal(dt / stepsPerFrame);
}

void TorvixerEngine::updateStateNormal(float dt) {
    ++_stepCount;
    updateBox2D();
    updatePlayer(dt);
    if (LevelUtil::DRIVING_LINE) updateDrivingLine();
    updateUpdatables(dt);

    // The camera moves before the visibility tests, which work from the view it has just set.
    if (!LevelUtil::VIEW_ONLY) _camera->update();
    optimiseRenderingForTiles(*_tileLayer);
    optimiseRenderingForNode(*_levelSheet);
    optimiseRenderingForKarts(*_kartLayer);
    _box2DView->setPosition(_worldContainer->position());

    if (_player) reportOnPlayer(dt);
    updateStartLights(dt);
    if (_stepCount == kShowHudStep && !_replaying) _hud->showHUDImmediately(false);
    if (GAME_MODE == GAME_MODE_CHALLENGE) {
        updateChallenge();
    } else if (_player->laps() > _rules.laps) {
        runFinishSequence();
    }
}

void TorvixerEngine::reportOnPlayer(float dt) {
    _hud->update(dt, _player->currentLapTime(), kartPosition(_player), _rules.laps, _player->laps(),
                 _player->speed());
    if (_player->isGhostFull()) {
        // Read in a statement of its own, because `removeGhost` takes the ghost away and the order
        // in which arguments of one call are evaluated is not fixed.
        const int lapFrames = _player->currentGhostTime();
        updateGhostWithNodes(_player->removeGhost(), lapFrames);
    }
    if (!_player->hasPassedFirstNode()) positionGhostsAtStart();

    if (LevelUtil::VIEW_ONLY && GAME_MODE != GAME_MODE_GLOBARRA) {
        // Without a camera update the view stays put; the hidden kart is pinned to its centre and
        // turns 6 degrees in 60 steps.
        _player->setPosition(-_worldContainer->position());
        _player->setRotation(_player->getRotation() + kViewOnlyTurn);
    }
}

void TorvixerEngine::updateStartLights(float dt) {
    if (!_startLights) return;
    if (_startLights->hasEnded()) {
        // Clears the member before the node goes, so later steps return at the check above.
        std::exchange(_startLights, nullptr)->removeFromParent();
    } else {
        _startLights->update(dt);
    }
}

void TorvixerEngine::runFinishSequence() {
    advanceFinishCounter();
    if (_finishCounter > kSlowMotionStep) {
        _playerObject->effectsOff = true;
        _physicsStep = slowMotionStep(_finishCounter);
    }
    // Reached once, 240 steps or 4 seconds of race time after the finish. A view-only race runs on
    // without this end.
    if (_finishCounter == kFinishSteps && !LevelUtil::VIEW_ONLY) _completeCountdown = 1;
}

void TorvixerEngine::advanceFinishCounter() {
    if (_finishCounter == 0) startGameOver();
    if (_finishCounter == kHideHudStep) _hud->hideHUDImmediately(false);
    ++_finishCounter;
}

void TorvixerEngine::doRaceComplete() {
    // Set before the screen is replaced, because `leaving` picks the menu music by it.
    _raceComplete = true;
    stopAllTimers();
    LevelUtil::OPTIMISATION_LEVEL = 0;
    setFrameRate(LevelUtil::CODE_FRAMERATE);

    if (_rules.storesStats) storeStats();
    if (GAME_MODE == GAME_MODE_GLOBARRA) storeAchievements();
    if (GAME_MODE == GAME_MODE_CHALLENGE) {
        setVisible(false);
        Director::shared().draw();
    }
    dropTilesOutOfView();
    replaceWithUnloadingScene();
}

}  // namespace torvixer
