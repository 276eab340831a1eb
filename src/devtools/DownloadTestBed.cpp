/*
 * Runs a download as a small state machine driven by the frame updates. Pressing a track stores
 * its name and calls begin, which clears the last run's state and starts the updates. Each update
 * then takes one step: level data, sprite sheet, artwork, and at last the status text. The level
 * data must come first, because it names the artwork. The sizes gathered in sync on the way are
 * what the status text reports, and reset then stops the updates and brings the menu back.
 */
#include "devtools/DownloadTestBed.h"

#include <fmt/core.h>

#include <algorithm>

#include "core/data/FileUtil.h"
#include "core/state/LevelUtil.h"
#include "core/state/TrackInfo.h"
#include "devtools/DevToolsMenu.h"
#include "engine/io/Files.h"
#include "engine/scene/Director.h"

namespace torvixer {
namespace {

constexpr const char* kFont = "HelveticaNeue";
constexpr float kStatusFontSize = 16;
constexpr float kButtonFontSize = 24;
constexpr Point kStatusPosition{180, 0};
constexpr Point kBackPosition{100, 14};

constexpr int kTracksPerLocation = 3;
// Two locations stand one above the other in a column.
constexpr int kTracksPerColumn = 2 * kTracksPerLocation;
constexpr float kColumnWidth = 46;
constexpr float kTopRowY = 300;
constexpr float kRowHeight = 40;
constexpr float kGapBetweenLocations = 20;

constexpr std::size_t kKilobyte = 1000;
/// Tiles along a side of the map at a resolution of 1.
constexpr int kTilesAtFullSize = 512 / LevelUtil::TILE_SIZE * 8;
// The product is cut to a whole number. A TILE_SIZE of 256 would give 512 / 256 * 8 = 16 tiles at
// full size, and a RESOLUTION of 0.5 then 8 per side.
constexpr int kTilesPerSide = static_cast<int>(LevelUtil::RESOLUTION * kTilesAtFullSize);

bool syncsDataOnly() {
    return LevelUtil::SYNC_MODE == DownloadTestBed::kSyncDataOnly;
}

/// The bytes saved: 0 when nothing arrived or could be written, and then the old file stays.
std::size_t save(const std::optional<Bytes>& reply, const std::string& file) {
    return reply && FileUtil::writeFileDataToDisk(Files::writablePath(file), *reply) ? reply->size() : 0;
}

// The folder counts only for the request; the file is saved under its bare name.
std::size_t fetchAndSave(const std::string& folder, const std::string& file) {
    return save(FileUtil::getContentFile(folder, file), file);
}

}  // namespace

bool DownloadTestBed::init() {
    if (!AbstractScene::init()) return true;
    statusLabel = addNew<Label>("", kFont, kStatusFontSize);
    statusLabel->setName("status_txt");
    statusLabel->setAnchor({0, 0});
    statusLabel->setPosition(kStatusPosition);

    trackMenu = addNew<Menu>();
    TextItem::setDefaultFont(kFont, kButtonFontSize);
    addTrackButtons();
    addTextItem(*trackMenu, "< back", "back", pressHandler())->setPosition(kBackPosition);
    // Needs trackMenu to exist already, and leaves the updates stopped until a track is chosen.
    reset();
    universallyPosition();
    return true;
}

void DownloadTestBed::addTrackButtons() {
    Point position;
    // A location's three levels come in one file, so a data sync needs one button for them.
    const int stride = syncsDataOnly() ? kTracksPerLocation : 1;
    for (int i = 0; i < TrackInfo::getTotalTracks(); i += stride) {
        // Both strides, 1 and 3, divide 6, so each column start is met. The first column stands at
        // x = 46.
        if (i % kTracksPerColumn == 0) position = {position.x + kColumnWidth, kTopRowY};
        // The button keeps a full track name even when its label shows just the location, since
        // the press handler accepts tracks only.
        const std::string track(TrackInfo::TRACKS[i]);
        const std::string label = toUpperCase(syncsDataOnly() ? TrackInfo::locationOf(track) : track);
        addTextItem(*trackMenu, label, track, pressHandler())->setPosition(position);
        // With stride 1 a column's rows lie at 300, 260, 220, then after the wider gap at 160, 120
        // and 80. With stride 3 the gap is never added, and the two rows lie at 300 and 260.
        position.y -= kRowHeight + ((i + 1) % kTracksPerLocation == 0 ? kGapBetweenLocations : 0);
    }
}

void DownloadTestBed::onMenuItemPressed(MenuItem& item) {
    if (item.name() == "back") {
        replaceScene(makeScene<DevToolsMenu>());
    } else if (TrackInfo::isTrack(item.name())) {
        selectedTrack = item.name();
        begin();
    }
}

// Leaves the status label alone, so the last result can still be read when the menu returns.
void DownloadTestBed::reset() {
    stopUpdates();
    sync = {};
    trackMenu->setVisible(true);
}

void DownloadTestBed::begin() {
    reset();
    trackMenu->setVisible(false);
    statusLabel->setText("please wait...");
    startUpdates();
}

void DownloadTestBed::update(float) {
    // A full sync runs steps 0, 1 and 2 and reports at 3; a data sync is done after step 0 and
    // reports at 1. That is why done is tested before step 1.
    const int step = sync.step++;
    if (step == 0) {
        downloadAndSavePlist();
        sync.done = syncsDataOnly();
    } else if (sync.done) {
        statusLabel->setText(statusText());
        // Must follow statusText, as it wipes the sizes that the text is made of.
        reset();
    } else if (step == 1) {
        downloadAndSaveSpriteSheet();
    } else {
        downloadAndSaveZip();
    }
}

void DownloadTestBed::downloadAndSavePlist() {
    sync.dataBytes = fetchAndSave("dataz/", TrackInfo::locationOf(selectedTrack) + ".zip");
    // Without new data the artwork name stays empty, even if an older file is on disk, and the
    // artwork step then fetches nothing. The sprite sheet is still tried.
    if (sync.dataBytes == 0) return;
    if (const auto level = FileUtil::getDictionaryForLevel(selectedTrack)) {
        sync.artworkName = FileUtil::getArtworkName(*level);
    }
}

void DownloadTestBed::downloadAndSaveSpriteSheet() {
    const char* suffix = Director::shared().contentScale() == 2 ? "-hd" : "";
    const std::string sheet = "level_" + TrackInfo::locationOf(selectedTrack) + suffix;
    const std::string stamp = NumberUtil::generateTimeString();
    for (const std::string& file : {sheet + ".plist", sheet + ".png"}) {
        // Adds up both files, so a size above 0 tells only that at least one of them was saved.
        sync.sheetBytes += save(FileUtil::getContentFile("spritesheets/", file, stamp), file);
    }
}

void DownloadTestBed::downloadAndSaveZip() {
    if (!sync.artworkName.empty())
        sync.artBytes = fetchAndSave(LevelUtil::ART_DIR, sync.artworkName + ".zip");
    sync.done = true;
}

void DownloadTestBed::downloadAndSave() {
    // The number after r runs fastest. With 8 tiles per side, tile 10 is r2_c1, from 10 % 8 and 10
    // / 8.
    const std::string file = fmt::format("TrackUK1_r{}_c{}.{}", sync.tilesFetched % kTilesPerSide,
                                         sync.tilesFetched / kTilesPerSide, LevelUtil::IMAGE_TYPE);
    save(FileUtil::getFileDataFromURL(LevelUtil::LOCAL_URL + "art/TrackUK1/" + file), file);
    ++sync.step;
    if (++sync.tilesFetched == kTilesPerSide * kTilesPerSide) sync.done = true;
}

std::string DownloadTestBed::statusText() const {
    if (LevelUtil::FRIENDLY_DEV_TOOLS) {
        // The smallest part decides: sizes of 5000, 40000 and 900 bytes count as not available.
        const bool whole = std::min({sync.dataBytes, sync.sheetBytes, sync.artBytes}) > kKilobyte;
        return sync.artworkName + (whole ? " is done!" : " is not available");
    }
    // Whole-number division, so 1999 bytes show as 1kb and 999 as 0kb.
    return fmt::format("data/spritesheet/art = {}kb/{}kb/{}kb", sync.dataBytes / kKilobyte,
                       sync.sheetBytes / kKilobyte, sync.artBytes / kKilobyte);
}

}  // namespace torvixer
