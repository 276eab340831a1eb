/*
 * Spreads the loading over numbered steps, one a frame, until the loader reports that it is ready.
 * The early steps prepare caches, files, sounds and artwork, and the later ones add tiles to a
 * hidden layer. Touches move lastActivityStep forward, which holds back the tiles but not the
 * early steps. Once the loader is ready, fading stops the counter and the race button appears.
 * doContinue then picks the race or the track select, and both it and the advertisement leave
 * through leaveFor.
 */
#include "menus/TorvixerLoadingScene.h"

#include <fmt/core.h>

#include <algorithm>

#include "core/state/LevelUtil.h"
#include "core/state/TXBundleManager.h"
#include "core/state/TrackInfo.h"
#include "engine/draw/TextureCache.h"
#include "engine/io/Files.h"
#include "engine/scene/Director.h"
#include "menus/TorvixerTrackSelect.h"
#include "menus/TorvixerUnloadingScene.h"
#include "race/TorvixerEngine.h"
#include "race/kart/AbstractKartSprite.h"
#include "services/TXAdServer.h"
#include "services/TXTracker.h"
#include "services/TXUserManager.h"

namespace torvixer {
namespace {

// The step counter is an int that runs through these values, so their order is the order of the
// work. From 7 on it matches none of them and runStep turns to the tiles.
enum Step { Idle, Purge, CopyBuiltIn, ReadLevel, CheckMusic, LoadSheet, OpenArtwork };

constexpr std::array kSpinners = {"spinner", "spinner1", "spinner3"};
constexpr float kSpinnerDegreesPerSecond = 66;
/// In opacity, which runs to 255.
constexpr float kFadeInPerSecond = 300;
constexpr float kFadeOutPerFrame = 5;

constexpr int kEntriesPerStep = 2;
constexpr float kTilesForFullFadePicture = 160;

/// In design units.
constexpr Point kAdPosition{206, 135};
constexpr Size kAdSize{300, 50};
constexpr Point kAdFrameTopLeft{52, 164};

// Accepts null, so a picture that is absent is passed over. The sum is clamped while still a
// float: 3 less 5 gives 0, whereas casting a negative float to an unsigned byte is undefined.
void changeOpacity(TintedNode* node, float change) {
    if (node) node->setOpacity(static_cast<std::uint8_t>(std::clamp(node->opacity() + change, 0.f, 255.f)));
}

}  // namespace

bool TorvixerLoadingScene::init() {
    if (!AbstractScene::init()) return false;
    LevelUtil::DID_FINISH_RACE = false;
    setTakesTouches(true);
    addBackgroundImage(false);
    addFadePicture();
    useZippedMenu("loadingScreen.zip");
    addTexts();
    addDeveloperView();
    setVisible({"race_btn", "race_txt"}, false);
    for (const char* name : kSpinners) {
        if (Sprite* spinner = getSpriteByName(name)) spinner->setOpacity(0);
    }
    // Cleared before the first update, which would otherwise act on a tap from an earlier loading
    // screen and leave at once.
    TXAdServer::USER_WANTS_TO_SEE_AD = false;
    if (TXAdServer::isAdReadyToBeShown()) addAdBanner();
    LevelUtil::CHALLENGER_VARIANT[1] = AbstractKartSprite::VARIANT;
    useZippedMenu("black_frame.zip");
    // Taken after the screen is built, so the time in statusText covers the steps and the pauses
    // after touches, but not this setup.
    startTime = Clock::timeOfDay();
    updateEveryFrame();
    return true;
}

void TorvixerLoadingScene::addTexts() {
    const std::string place =
        getText("location.shortname." + TrackInfo::shownCode(LevelUtil::CURRENT_LOCATION));
    setText("territory_txt", toUpperCase(place + " - " + TrackInfo::shownCode(LevelUtil::CURRENT_TRACK)));
    translate("menu.loadingScreen.", {"title_txt", "race_txt"});
}

void TorvixerLoadingScene::addFadePicture() {
    fadePicture = addFullPicture(LevelUtil::CURRENT_LOCATION + "_small.jpg");
    if (fadePicture) {
        fadePicture->setOpacity(0);
        fadePicture->setVisible(false);
    }
}

void TorvixerLoadingScene::addDeveloperView() {
    tileLayer = addNew<Layer>();
    tileLayer->setVisible(false);
    statusLabel = addNew<Label>("", "Thonburi", 16);
    statusLabel->setName("status_txt");
    statusLabel->setPosition(kDesignCentre);
    statusLabel->setVisible(false);
}

void TorvixerLoadingScene::addAdBanner() {
    std::shared_ptr<Sprite> ad = make<Sprite>(Files::writablePath("ad.jpg"));
    if (!ad) ad = make<Sprite>(Files::writablePath("ad.png"));
    if (!ad) return;
    ad->stretchTo(kAdSize);
    ad->setPosition(kAdPosition);
    // The frame has a part behind the advertisement and a part in front of it, so these three
    // additions must keep their order.
    addAdFrame("bannerAdBackground.png");
    add(ad);
    addAdFrame("bannerAdForeground.png");
    // The area has a handler of its own because onMenuItemPressed takes a button press as the wish
    // to race.
    adButton = addTapArea(*ad, "ad_btn", [this] { onAdPressed(); });
}

void TorvixerLoadingScene::addAdFrame(const std::string& picture) {
    Sprite* frame = addNew<Sprite>(picture);
    if (!frame) return;
    frame->setScale(Director::shared().contentScale());
    frame->setAnchor({0, 1});
    frame->setPosition(kAdFrameTopLeft);
}

// Leaves only a flag behind. The scene is replaced by the next update, not from within the
// button's own callback.
void TorvixerLoadingScene::onAdPressed() {
    lastActivityStep = step;
    TXAdServer::USER_WANTS_TO_SEE_AD = true;
}

void TorvixerLoadingScene::leaveForAd() {
    leaveFor(makeScene<TorvixerUnloadingScene>);
    TXTracker::sharedManager()->trackView("/main_menu/cross_promotion", "Cross Promotion");
}

void TorvixerLoadingScene::update(float dt) {
    // Holding the button renews the pause in every frame, so the rest is counted from its release.
    if (adButton && adButton->isSelected()) lastActivityStep = step;
    if (TXAdServer::USER_WANTS_TO_SEE_AD) return leaveForAd();
    updateSpinners(dt);
    if (fading) return changeOpacity(fadePicture, -kFadeOutPerFrame);
    runStep();
    ++step;
}

void TorvixerLoadingScene::updateSpinners(float dt) {
    if (Sprite* spinner = getSpriteByName("spinner")) {
        spinner->setRotation(spinner->getRotation() + dt * kSpinnerDegreesPerSecond);
    }
    // At 60 frames a second the rise is 300 / 60 = 5 a frame, the same pace as the fall. From full
    // opacity the fall takes 51 frames.
    const float change = loader.isReady() ? -kFadeOutPerFrame : dt * kFadeInPerSecond;
    for (const char* name : kSpinners) changeOpacity(getSpriteByName(name), change);
}

void TorvixerLoadingScene::runStep() {
    switch (step) {
        case Idle: break;
        case Purge:
            // A restart finds everything it needs still there.
            if (LevelUtil::GAME_SHOULD != GAME_SHOULD_RESTART) RaceLoader::purgeCaches();
            break;
        case CopyBuiltIn: TXBundleManager::sharedManager()->checkAndCopyRemainingBundleFiles(); break;
        case ReadLevel:
            RaceLoader::preloadSounds();
            loader.initPlist();
            break;
        case CheckMusic: loader.initMusic(); break;
        case LoadSheet: loader.initSpritesheet(); break;
        case OpenArtwork:
            loader.initZip();
            // Asked only here, after the level, music, sheet and archive have all had their turn,
            // so one repair can cover whatever failed.
            if (loader.isMissing()) healBuiltInLocation();
            break;
        default:
            // Without a touch the sum is 0, so tiles start at step 7. A touch at step 50 holds
            // them back until step 171.
            if (step > lastActivityStep + kRestSteps) loadTiles();
    }
}

void TorvixerLoadingScene::healBuiltInLocation() {
    // Nothing offers the built-in location again, so a damaged copy would stop every race there for good.
    if (LevelUtil::CURRENT_LOCATION != TrackInfo::kBuiltInLocation) return;
    if (!TXBundleManager::sharedManager()->renewRemainingBundleFiles(loader.unusableFiles())) return;
    // A fresh loader starts without the old one's results. The calls below follow the same order
    // as the steps from ReadLevel to OpenArtwork.
    loader = RaceLoader();
    loader.initPlist();
    loader.initMusic();
    loader.initSpritesheet();
    loader.initZip();
}

void TorvixerLoadingScene::loadTiles() {
    if (loader.isReady()) return onReady();
    for (int i = 0; i < kEntriesPerStep; ++i) loader.addNextFromZip(*tileLayer);
    statusLabel->setText(std::to_string(loader.tileCount()));
    const float progress = std::min(1.f, loader.tileCount() / kTilesForFullFadePicture);
    // The opacity follows the tile count up to 160: 80 tiles give 127, and further tiles beyond
    // 160 leave it at 255.
    if (fadePicture) fadePicture->setOpacity(static_cast<std::uint8_t>(255 * progress));
}

void TorvixerLoadingScene::onReady() {
    fading = true;
    statusLabel->setText(statusText());
    fmt::print("added {} level tiles\n", loader.tileCount());
    setVisible({"race_btn", "race_txt"}, true);
}

std::string TorvixerLoadingScene::statusText() const {
    if (LevelUtil::FRIENDLY_DEV_TOOLS) {
        const std::string track = toUpperCase(LevelUtil::CURRENT_TRACK);
        return loader.isMissing() ? "PLEASE SYNC " + track + " IN THE OPTIONS MENU" : track + " IS READY";
    }
    const double seconds = Clock::timeOfDay().secondsSince(startTime);
    return fmt::format("{} TILES TOOK {}ms", loader.tileCount(), static_cast<int>(seconds * 1000));
}

void TorvixerLoadingScene::keyAdvancePressed() {
    if (loader.isReady()) doContinue();
}

void TorvixerLoadingScene::doContinue() {
    // A loader can be ready and still lack files, so this question decides where the button leads.
    if (!loader.isMissing()) return leaveFor(makeScene<TorvixerEngine>);
    RaceLoader::purgeCaches();
    TXUserManager* record = TXUserManager::sharedManager();
    record->setHasDownloadedLocation(LevelUtil::CURRENT_LOCATION, false);
    // A player who quits now must not meet the same failed race on the next run.
    record->flushIfNecessary();
    leaveFor(makeScene<TorvixerTrackSelect>);
}

void TorvixerLoadingScene::onBeforeReplaceScene() {
    TextureCache::shared().setDefaultFormat(PixelFormat::RGBA8888);
}

// Takes a function and not a finished scene, since a scene passed as an argument would be built
// before the format is restored. The timers stop first, so update does not run again during the
// change.
void TorvixerLoadingScene::leaveFor(ScenePtr (*makeNext)()) {
    stopAllTimers();
    onBeforeReplaceScene();
    Director::shared().replace(makeNext());
}

}  // namespace torvixer
