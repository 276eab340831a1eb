/*
 * Runs a location's download as a sequence of numbered steps that update advances, and then opens
 * the next screen. Each fetching step goes through work to a method that names the file and its
 * size rule, and on to downloadAndSave. A failed step jumps past kRecord to the countdown, so the
 * location is recorded only after every step succeeded, yet both outcomes reach depart. The data
 * step must come before the artwork steps because it finds out their file names.
 */
#include "services/TrackDownload.h"

#include <fmt/core.h>

#include <algorithm>
#include <utility>

#include "core/data/FileUtil.h"
#include "core/state/LevelUtil.h"
#include "core/state/TrackInfo.h"
#include "engine/io/Device.h"
#include "engine/io/Files.h"
#include "engine/scene/Director.h"
#include "menus/TorvixerTrackSelect.h"
#include "screens/TorvixerRaceForPrizes.h"
#include "services/TXUserManager.h"

namespace torvixer {
namespace {

/// The steps left out of this list fetch nothing and only move the bar.
enum Step {
    kStart = 0,
    kMenuImage = 1,
    kData = 3,
    kSheetData,
    kSheetImage,
    // The three artwork steps, like the three track image steps, must stay consecutive, because
    // work subtracts the first of them to get the track number.
    kArt1,
    kArt2,
    kArt3,
    kTrackImage1,
    kTrackImage2,
    kTrackImage3,
    kMusic,
    kBarFull,
    kRecord,
    kCountdown,
    // The numbers above run on to 15 for kCountdown, so the gap up to here is a wait of 106 frames
    // before the screen changes.
    kDeparture = 121,
};

constexpr std::size_t kKiB = 1024;
constexpr int kBelowBar = -1;
constexpr float kMenuItemFontSize = 22;
constexpr float kEmptyBarScale = 0.000001f;
constexpr double kFullBarScale = 8.4;

bool isHighResolution() {
    return Director::shared().contentScale() == 2;
}

std::string artworkNameOf(const std::string& trackId) {
    const auto level = FileUtil::getDictionaryForLevel(trackId);
    return level ? FileUtil::getArtworkName(*level) : "";
}

}  // namespace

bool TrackDownload::init() {
    if (!AbstractScene::init()) return false;
    TextItem::setDefaultFont(MENU_FONT_NAME, kMenuItemFontSize);
    // The location is copied once, so all files belong to the same place even if CURRENT_LOCATION
    // changes during the download.
    location = LevelUtil::CURRENT_LOCATION;
    LevelUtil::CURRENT_TRACK = location + "1";

    addFullPicture(location + "_small.jpg", kBelowBar);
    useZippedMenu("loading_bar.zip");
    if (Sprite* bar = getSpriteByName("loading_bar")) bar->setScaleX(kEmptyBarScale);
    translate("menu.loading_bar.", {"title_txt"});
    universallyPosition();
    updateEveryFrame();
    return true;
}

void TrackDownload::appeared() {
    AbstractScene::appeared();
    Device::setKeepAwake(true);
}

void TrackDownload::leaving() {
    AbstractScene::leaving();
    Device::setKeepAwake(false);
}

// The bar is updated before any transfer blocks the frame. The rest flag is read and cleared in
// one go, so it skips exactly one frame. The first step sets no rest, as it merely checks the
// location.
void TrackDownload::update(float /*dt*/) {
    showProgress();
    if (std::exchange(restFrame, false)) return;

    // The step moves on before the work is done, so that a failure can overwrite it with
    // kCountdown.
    const int current = step++;
    if (current < kRecord) {
        restFrame = current != kStart;
        if (!work(current)) step = kCountdown;
    } else if (current == kRecord) {
        recordSuccess();
    } else if (step == kDeparture) {
        depart();
    }
}

// At step 4 the progress is 4 / 13, or about 0.31, which gives a bar scale of about 2.58 and an
// opacity of 78. Without the cap, the countdown would stretch the bar and push the opacity beyond
// what a byte holds.
void TrackDownload::showProgress() {
    const double progress = std::min(1.0, step / static_cast<double>(kBarFull));
    if (Sprite* bar = getSpriteByName("loading_bar"))
        bar->setScaleX(static_cast<float>(progress * kFullBarScale));
    if (largeBackground) largeBackground->setOpacity(static_cast<std::uint8_t>(progress * 255));
}

// The start step refuses an unknown location before anything is fetched. Step 2 and kBarFull have
// no case of their own and succeed by default.
bool TrackDownload::work(int workStep) {
    switch (workStep) {
        case kStart: return TrackInfo::isLocation(location);
        case kMenuImage: return downloadAndSaveMenuImage();
        case kData: return downloadAndSaveData();
        case kSheetData: return downloadAndSaveSpriteSheet(".plist", {.minimum = 800});
        case kSheetImage: return downloadAndSaveSpriteSheet(".png", {.minimum = 10 * kKiB});
        case kArt1:
        case kArt2:
        case kArt3: return downloadAndSaveArt(workStep - kArt1 + 1);
        case kTrackImage1:
        case kTrackImage2:
        case kTrackImage3: return downloadAndSaveTrackImage(workStep - kTrackImage1 + 1);
        case kMusic: return downloadAndSaveMusic();
        default: return true;
    }
}

void TrackDownload::recordSuccess() {
    TXUserManager::sharedManager()->setHasDownloadedLocation(location, true);
    TXUserManager::sharedManager()->flushIfNecessary();
}

void TrackDownload::depart() {
    replaceScene(LevelUtil::GAME_MODE == GAME_MODE_RACE_FOR_PRIZES ? makeScene<TorvixerRaceForPrizes>()
                                                                   : makeScene<TorvixerTrackSelect>());
}

bool TrackDownload::downloadAndSaveMenuImage() {
    const char* suffix = isHighResolution() && LevelUtil::IS_DEVICE_LARGE ? "-hd" : "";
    const bool saved =
        downloadAndSave("menu/", fmt::format("{}_large{}.jpg", location, suffix), {.minimum = 5 * kKiB});
    // The picture is added even when saving failed, so largeBackground may be null and has to be
    // checked before use.
    addLargeBackground();
    return saved;
}

bool TrackDownload::downloadAndSaveData() {
    if (!downloadAndSave("dataz/", location + ".zip", {.writtenFrom = 10 * kKiB + 1})) return false;
    // The names are looked up once the archive is saved. Index 0 belongs to track 1, hence the i +
    // 1 here and the track - 1 in downloadAndSaveArt.
    for (std::size_t i = 0; i < artworkNames.size(); ++i) {
        artworkNames[i] = artworkNameOf(fmt::format("{}{}", location, i + 1));
    }
    return true;
}

bool TrackDownload::downloadAndSaveSpriteSheet(const char* extension, SizeRule size) {
    const char* suffix = isHighResolution() ? "-hd" : "";
    return downloadAndSave("spritesheets/", fmt::format("level_{}{}{}", location, suffix, extension), size);
}

// A track without an artwork name fails the step, and with it the whole download.
bool TrackDownload::downloadAndSaveArt(int track) {
    const std::string& name = artworkNames[track - 1];
    return !name.empty() &&
           downloadAndSave(LevelUtil::ART_DIR, name + ".zip", {.writtenFrom = 100 * kKiB + 1});
}

bool TrackDownload::downloadAndSaveTrackImage(int track) {
    return downloadAndSave("menu/", fmt::format("{}{}.png", location, track), {.minimum = 512});
}

bool TrackDownload::downloadAndSaveMusic() {
    return downloadAndSave("music/", location + ".mp3", {.writtenFrom = 10 * kKiB + 1});
}

// The two limits act on either side of the write. A reply below writtenFrom leaves the file on
// disk as it was, so music of 10240 bytes is dropped and 10241 is saved. A reply below minimum is
// written but still fails the step, as a .plist of 700 bytes does.
bool TrackDownload::downloadAndSave(const std::string& serverFolder, const std::string& file, SizeRule size) {
    const std::optional<Bytes> data = FileUtil::getContentFile(serverFolder, file);
    return data && data->size() >= size.writtenFrom &&
           FileUtil::writeFileDataToDisk(Files::writablePath(file), *data) && data->size() >= size.minimum;
}

void TrackDownload::addLargeBackground() {
    largeBackground = addFullPicture(Files::writablePath(location + "_large.jpg"), kBelowBar);
    // It starts out invisible, and showProgress fades it in as the steps advance.
    if (largeBackground) largeBackground->setOpacity(0);
}

}  // namespace torvixer
