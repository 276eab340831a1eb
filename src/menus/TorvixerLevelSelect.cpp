/*
 * Builds a grid of text buttons, one for each entry of TrackInfo::TRACKS, on top of the packaged
 * menu. A press stores the track and its location in LevelUtil and then moves to the loading
 * scene, which reads both.
 */
#include "menus/TorvixerLevelSelect.h"

#include "core/state/LevelUtil.h"
#include "core/state/TrackInfo.h"
#include "menus/TorvixerKartSelect.h"
#include "menus/TorvixerLoadingScene.h"

namespace torvixer {
namespace {

constexpr const char* kFont = "HelveticaNeue";
constexpr float kPackageFontSize = 20;
constexpr float kFontSize = 40;

constexpr float kFirstColumnX = 128;
constexpr float kColumnWidth = 88;
/// Two locations to a column.
constexpr std::array<float, 6> kRowY = {355, 315, 275, 215, 175, 135};
/// Brings all nine columns into the part of the design area that every window shows.
constexpr Point kMenuPosition{-22, 29};
// The ninth column stands at x 832, which this scale and the menu's shift bring to about 710.
constexpr float kMenuScale = 0.88f;

// Fills a column from top to bottom before starting the next. Index 7 gives column 1 and row 1, so
// x is 128 + 88 = 216 and y is 315.
Point placeOfTrack(std::size_t index) {
    const std::size_t column = index / kRowY.size();
    return {kFirstColumnX + kColumnWidth * static_cast<float>(column), kRowY[index % kRowY.size()]};
}

}  // namespace

bool TorvixerLevelSelect::init() {
    if (!AbstractScene::init()) return true;
    addBackground();
    TextItem::setDefaultFont(kFont, kPackageFontSize);
    useZippedMenu("level_select.zip");
    addDevTools();
    addTrackList();
    return true;
}

void TorvixerLevelSelect::addTrackList() {
    Menu* menu = addNew<Menu>();
    menu->setAnchor({0, 0});
    menu->setPosition(kMenuPosition);
    menu->setScale(kMenuScale);
    TextItem::setDefaultFont(kFont, kFontSize);
    for (std::size_t index = 0; index < TrackInfo::TRACKS.size(); ++index) {
        const std::string track(TrackInfo::TRACKS[index]);
        TextItem* item = menu->addNew<TextItem>(toUpperCase(track), pressHandler());
        // The item is named with the track exactly as TRACKS spells it, because the press handler
        // looks up the name and not the upper-case caption.
        item->setName(track);
        item->setPosition(placeOfTrack(index));
    }
}

void TorvixerLevelSelect::onMenuItemPressed(MenuItem& item) {
    const std::string& name = item.name();
    if (name == "back_btn") {
        replaceScene(makeScene<TorvixerKartSelect>());
    } else if (TrackInfo::isTrack(name)) {
        LevelUtil::CURRENT_TRACK = name;
        LevelUtil::CURRENT_LOCATION = TrackInfo::locationOf(name);
        replaceScene(makeScene<TorvixerLoadingScene>());
    }
    AbstractScene::onMenuItemPressed(item);
}

}  // namespace torvixer
