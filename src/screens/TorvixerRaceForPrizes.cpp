/*
 * Introduces the competition and prepares its race in LevelUtil's statics. The button's caption
 * depends on whether the location is installed when the scene is made, and startRace checks this
 * again at the press. A missing location leads to the download, an installed one to the scenes
 * before the race.
 */
#include "screens/TorvixerRaceForPrizes.h"

#include "core/state/LevelUtil.h"
#include "core/state/TrackInfo.h"
#include "menus/TorvixerChooseControls.h"
#include "menus/TorvixerModeSelect.h"
#include "services/CompetitionInfo.h"
#include "services/TXTracker.h"
#include "services/TrackDownload.h"

namespace torvixer {
namespace {

constexpr Point kPictureRightEdge{742, 280};

}  // namespace

bool TorvixerRaceForPrizes::init() {
    if (!AbstractScene::init()) return true;
    addBackground();
    useZippedMenu("comp_intro.zip");
    translate("menu.comp.", {"btitle_txt"});
    translate("menu.comp_intro.", {"title_txt", "info_txt", "enterDraw_txt"});
    const bool installed = LevelUtil::hasLocation(CompetitionInfo::getLocation());
    applyTranslation("raceNow_txt",
                     installed ? "menu.comp_intro.raceNow_txt" : "menu.comp_intro.downloadTrack");
    if (Sprite* picture = add(makeWritablePicture("imgRaceForPrizes.png"))) {
        // The position then means the middle of the right edge, so a picture of another width
        // grows to the left.
        picture->setAnchor({1, 0.5f});
        picture->setPosition(kPictureRightEdge);
    }
    return true;
}

void TorvixerRaceForPrizes::onMenuItemPressed(MenuItem& item) {
    if (item.name() == "back_btn") {
        replaceScene(makeScene<TorvixerModeSelect>());
    } else if (item.name() == "submit_btn") {
        startRace();
    } else {
        AbstractScene::onMenuItemPressed(item);
    }
}

void TorvixerRaceForPrizes::startRace() {
    // The id comes from a downloaded pack, and would go on to name files.
    const std::string track = CompetitionInfo::getTrack();
    // Leaves before any static is written, so an unknown track does not disturb the race settings.
    if (!TrackInfo::isTrack(track)) {
        replaceScene(makeScene<TorvixerModeSelect>());
        return;
    }
    // The next scene is made without arguments, so the race is handed on through these statics.
    // They are set before the installation check, so that both ways out find them.
    LevelUtil::CURRENT_LOCATION = TrackInfo::locationOf(track);
    LevelUtil::CURRENT_TRACK = track;
    LevelUtil::KART_TYPE = CompetitionInfo::getLeague();
    // Takes away an upgrade left over from another race.
    LevelUtil::KART_UPGRADE = 0;
    if (!LevelUtil::hasLocation(LevelUtil::CURRENT_LOCATION)) {
        replaceScene(makeScene<TrackDownload>());
        return;
    }
    TXTracker::sharedManager()->trackView("/main_menu/race_for_prizes/race", "Race");
    replaceScene(TorvixerChooseControls::sceneBeforeRace());
}

}  // namespace torvixer
