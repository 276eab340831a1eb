/*
 * Loads what a race needs in separate steps, each of which checks its files and reports a bad one
 * through markUnusable without stopping the others. initPlist has to run before initZip, because
 * it finds the artwork name that the archive is opened by, and initZip before addNextFromZip,
 * which then reads one archive entry for each call. Shared LevelUtil values say which track is
 * meant and take back the artwork name and image type.
 */
#include "menus/RaceLoader.h"

#include <array>
#include <utility>

#include "core/data/FileUtil.h"
#include "core/state/LevelUtil.h"
#include "core/state/TXAudioManager.h"
#include "core/state/TXBundleManager.h"
#include "core/state/TrackInfo.h"
#include "core/ui/DesignArea.h"
#include "engine/draw/BitmapLabel.h"
#include "engine/draw/Sprite.h"
#include "engine/draw/TextureCache.h"
#include "engine/io/Files.h"
#include "engine/scene/Director.h"
#include "engine/scene/Random.h"
#include "race/world/LevelFile.h"

namespace torvixer {
namespace {

constexpr std::array kRaceSounds = {"speedBoostAndroid.wav",
                                    "topSpeedCorneringLoop.wav",
                                    "idleLoop.wav",
                                    "slowDown.wav",
                                    "speedup.wav",
                                    "topSpeedLoop.wav",
                                    "tyreSkid.wav",
                                    "lapCompleted.wav",
                                    "speedBoost.wav",
                                    "321.wav",
                                    "go.wav",
                                    "hitKart.wav",
                                    "hitObject.wav",
                                    "hitWall.wav",
                                    "onToRamp.wav",
                                    "kart1A.wav",
                                    "kart1B.wav",
                                    "kart2A.wav",
                                    "kart2B.wav",
                                    "kart3A.wav",
                                    "kart3B.wav"};

/// A sheet file of no more bytes than this is the remains of a failed download.
constexpr std::size_t kBrokenSheetBytes = 8;
constexpr float kTileCopyScale = 0.2f;

// An underscore marks a tile: "grass_1.png" passes, while ".DS_Store" is refused for its leading
// dot. A folder entry ends in a slash, so its key is empty and fails too.
bool isTileName(const std::string& key) {
    return !key.starts_with('.') && key.find('_') != std::string::npos;
}

}  // namespace

void RaceLoader::purgeCaches() {
    FrameCache::shared().purge();
    BitmapLabel::purgeFonts();
    TextureCache::shared().purgeUnused();
}

void RaceLoader::preloadSounds() {
    for (const char* sound : kRaceSounds) TXAudioManager::sharedManager()->preloadSound(sound);
}

// A missing dictionary, one without driving lines and one without an artwork name all leave
// artworkName empty. The archive's real name is then unknown, so the track's location stands in
// for it in the report. CURRENT_ARTWORK_NAME keeps its earlier value in that case.
void RaceLoader::initPlist() {
    const auto level = FileUtil::getDictionaryForLevel(LevelUtil::CURRENT_TRACK);
    if (level && hasDrivingLines(*level)) artworkName = FileUtil::getArtworkName(*level);
    if (artworkName.empty()) {
        markUnusable(TrackInfo::locationOf(LevelUtil::CURRENT_TRACK) + ".zip");
    } else {
        LevelUtil::CURRENT_ARTWORK_NAME = artworkName;
    }
}

void RaceLoader::initMusic() {
    const std::string name = LevelUtil::CURRENT_LOCATION + ".mp3";
    // The bytes are read only to prove that the file has content, and are dropped at the end of
    // the method.
    const std::optional<Bytes> music = Files::read(TXBundleManager::readablePath(name));
    if (!music || music->empty()) markUnusable(name);
}

void RaceLoader::initSpritesheet() {
    const std::string name = "level_" + TrackInfo::locationOf(LevelUtil::CURRENT_TRACK) +
                             (Director::shared().contentScale() > 1 ? "-hd" : "");
    const std::string base = TXBundleManager::readableSheet(name);
    // The limit itself counts as broken: 8 bytes fail and 9 pass. Each half is judged alone, so
    // only the bad one is reported.
    const bool pictureKept = FileUtil::getSizeOfFile(base + ".png") > kBrokenSheetBytes;
    const bool layoutKept = FileUtil::getSizeOfFile(base + ".plist") > kBrokenSheetBytes;
    if (!pictureKept) markUnusable(name + ".png");
    if (!layoutKept) markUnusable(name + ".plist");
    // Either half may be what the sheet could not be made of.
    if (pictureKept && layoutKept && !FrameCache::shared().loadSheet(base + ".plist")) {
        markUnusable(name + ".png");
        markUnusable(name + ".plist");
    }
}

void RaceLoader::initZip() {
    // initPlist has already reported this case. The null zip it leaves makes addNextFromZip do
    // nothing.
    if (artworkName.empty()) return;
    zipPath = TXBundleManager::readablePath(artworkName + ".zip");
    zip = ZipReader::open(zipPath);
    if (!zip || zip->entries().empty()) markUnusable(artworkName + ".zip");
}

// With three entries, calls one to three read indexes 0 to 2 and the fourth sets finished and
// closes the archive. A skipped entry uses up a call as well.
void RaceLoader::addNextFromZip(Node& tileLayer) {
    if (!zip) return;
    if (tileIndex < zip->entries().size()) return addTile(tileIndex++, tileLayer);
    finished = true;
    zip.reset();
}

void RaceLoader::addTile(std::size_t index, Node& tileLayer) {
    const ZipReader::Entry& entry = zip->entries()[index];
    // "a/b/grass_1.png" becomes "grass_1.png". Without a slash rfind gives npos, and adding 1
    // wraps to 0, so the whole name is kept.
    const std::string key = entry.name.substr(entry.name.rfind('/') + 1);
    if (entry.size == 0 || !isTileName(key)) return;
    TextureCache& textures = TextureCache::shared();
    TexturePtr texture = textures.find(key);
    if (!texture) {
        // Only the first tile missing from the cache sets the type; exchange returns the old flag
        // while raising it.
        if (!std::exchange(imageKindKnown, true)) {
            LevelUtil::IMAGE_TYPE = key.find(".jpg") != std::string::npos ? "jpg" : "png";
        }
        // The default format is shared by later loads, so it is put back below even when the entry
        // can't be read. RGB565 takes two bytes a pixel instead of four, but has no alpha.
        textures.setDefaultFormat(PixelFormat::RGB565);
        if (const auto data = zip->readAt(index))
            texture = textures.addFromArchive(key, *data, zipPath, entry.name);
        textures.setDefaultFormat(PixelFormat::RGBA8888);
    }
    // A tile that can't be decoded is passed over without marking the archive unusable.
    if (!texture) return;
    ++tiles;
    Sprite* copy = tileLayer.addNew<Sprite>(texture);
    copy->setScale(kTileCopyScale);
    copy->setPosition(
        {Random::between(0, kSmallDesignSize.width), Random::between(0, kSmallDesignSize.height)});
}

void RaceLoader::markUnusable(std::string name) {
    // Nothing here clears this again, so one bad file makes isReady true while later steps may
    // still add names.
    missing = true;
    unusable.push_back(std::move(name));
}

}  // namespace torvixer
