/*
 * Runs the game's life cycle through one shared object: launch starts the sound and the services
 * and pushes the first scene, the background pair pauses and resumes frames and audio, and quit
 * ends the workers and scenes. The state kept between calls is whether launch has run and when the
 * game last went to the background. In launch, leftover temporary files go before anything can
 * save.
 */
#include "core/app/GameApplication.h"

#include <fmt/core.h>

#include <utility>

#include "core/data/Http.h"
#include "core/state/LevelUtil.h"
#include "core/state/TXAudioManager.h"
#include "core/state/TXBundleManager.h"
#include "core/state/TXUserData.h"
#include "core/text/TXLanguageManager.h"
#include "engine/audio/Audio.h"
#include "engine/io/Files.h"
#include "engine/io/Log.h"
#include "engine/io/Workers.h"
#include "engine/scene/Director.h"
#include "menus/TorvixerIdentMenu.h"
#include "services/TXAdServer.h"
#include "services/TXServerManager.h"
#include "services/TXUserManager.h"

namespace torvixer {
namespace {

/// In window points.
constexpr Size kSmallestLargeWindow{1024, 600};
constexpr double kSecondsPerDay = 86400;

/// A save cut short by a kill leaves its temporary file behind. Nothing has started saving yet.
void removeUnfinishedSaves() {
    if (const int removed = Files::removeUnfinishedWrites())
        Log::write("files", fmt::format("Removed {} temporary files of interrupted saves", removed));
}

void startSound() {
    Audio::resume();
    TXAudioManager* audio = TXAudioManager::sharedManager();
    audio->enable();
    // The menu music starts even when muted, so that unmuting has something to make heard.
    audio->playBackgroundMusic("MENU.mp3");
    audio->setMute(TXUserData::sharedUserData()->getMute());
}

void startServices() {
    TXServerManager::sharedManager();
    TXLanguageManager::sharedManager();
    TXUserManager::sharedManager();
    TXAdServer::sharedManager()->update();
    TXBundleManager::sharedManager()->checkAndCopyBasicBundleFiles();
}

// Both sides must reach the minimum, which itself counts: 1280 x 720 is large, while 1280 x 590 is
// not, being too low.
bool isLarge(Size window) {
    return window.width >= kSmallestLargeWindow.width && window.height >= kSmallestLargeWindow.height;
}

}  // namespace

GameApplication& GameApplication::shared() {
    static GameApplication application;
    return application;
}

void GameApplication::launch() {
    launched = true;
    removeUnfinishedSaves();
    Director& director = Director::shared();
    director.setFrameInterval(1.0 / LevelUtil::TARGET_FRAMERATE);
    Http::initialise();
    startSound();
    LevelUtil::IS_DEVICE_LARGE = isLarge(director.windowSize());
    TXUserData::sharedUserData()->applyUserPreferences();
    startServices();
    director.push(makeScene<TorvixerIdentMenu>());
}

void GameApplication::enterBackground() {
    Director::shared().pause();
    Audio::pause();
    backgroundTime = Clock::timeOfDay();
}

void GameApplication::enterForeground() {
    Director::shared().resume();
    Audio::resume();
    // Taking the time out leaves none behind, so a second call without a new enterBackground
    // refreshes nothing. Exactly 86400 seconds away is not enough; 86401 is. Before launch the
    // language manager is left alone.
    const std::optional<TimeOfDay> since = std::exchange(backgroundTime, std::nullopt);
    if (launched && since && Clock::timeOfDay().secondsSince(*since) > kSecondsPerDay) {
        TXLanguageManager::sharedManager()->updateLanguage();
    }
}

void GameApplication::quit() {
    // Workers end first, so that none is still running when the scenes are destroyed.
    Workers::quit();
    Director::shared().clear();
}

}  // namespace torvixer
