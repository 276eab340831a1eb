/*
 * Builds the summary that both result screens start from, and moves the player on to the track
 * list. A screen calls addRaceSummary() before it sets texts of its own, since that call brings in
 * the layout.
 */
#include "screens/RaceResultScreen.h"

#include "core/data/NumberUtil.h"
#include "core/state/LevelUtil.h"
#include "core/state/TrackInfo.h"
#include "core/ui/MenuPackage.h"
#include "engine/draw/TextureCache.h"
#include "menus/TorvixerTrackSelect.h"
#include "race/kart/AbstractKartSprite.h"

namespace torvixer {

void RaceResultScreen::addRaceSummary(const std::string& layout) {
    // The location's large picture takes as long to decode as the pictures of both packages over it, so
    // it decodes beside them.
    TextureCache::shared().loadWhile(largeBackgroundPicture(), [&] {
        MenuPackage::load("background.zip");
        MenuPackage::load(layout + ".zip");
    });
    addBackground();
    useZippedMenu(layout + ".zip");
    const std::string prefix = "menu." + layout + ".";
    // The title's element and its key differ, so it cannot go in the list below: "btitle_txt"
    // takes "menu.race_complete.title_txt".
    applyTranslation("btitle_txt", prefix + "title_txt");
    translate(prefix, {"totalTimeLabel_txt", "fastestLapLabel_txt", "raceAgain_txt", "nextRace_txt"});
    setKartClassText("kartAndLeague_txt", AbstractKartSprite::TYPE, LetterCase::Upper);
    setText("trackNameandNumber_txt",
            toUpperCase("TRACK: " + TrackInfo::shownCode(LevelUtil::CURRENT_TRACK)));
    setText("fastestLap_txt", NumberUtil::formatTimeScore(LevelUtil::STAT_LAST_BEST_LAP));
    setText("totalTime_txt", NumberUtil::formatTimeScore(LevelUtil::STAT_LAST_RACE_TIME));
}

void RaceResultScreen::gotoTrackAfter(const std::string& track) {
    // `track` may refer to CURRENT_TRACK itself, as it does for the practice result, so the next
    // track is looked up before the assignment and `track` is not read after it.
    if (const std::string next = TrackInfo::getNextTrack(track); !next.empty()) {
        LevelUtil::CURRENT_TRACK = next;
        LevelUtil::CURRENT_LOCATION = TrackInfo::locationOf(next);
    }
    replaceScene(makeScene<TorvixerTrackSelect>());
}

}  // namespace torvixer
