/*
 * Adds three lap times to the shared race summary and offers the ways on from a practice race. It
 * keeps no copy of the track, so both racing again and going on to the next one rely on
 * LevelUtil's current track.
 */
#include "screens/TimeTrialRaceComplete.h"

#include "core/data/NumberUtil.h"
#include "core/state/LevelUtil.h"
#include "menus/TorvixerKartSelect.h"
#include "menus/TorvixerLoadingScene.h"
#include "menus/TorvixerModeSelect.h"

namespace torvixer {

bool TimeTrialRaceComplete::init() {
    if (!AbstractScene::init()) return true;
    addRaceSummary("race_complete_practice");
    translate("menu.race_complete_practice.", {"lap1_txt", "lap2_txt", "lap3_txt", "continue_txt"});
    setText("score1_txt", NumberUtil::formatTimeScore(LevelUtil::STAT_LAST_LAP1));
    setText("score2_txt", NumberUtil::formatTimeScore(LevelUtil::STAT_LAST_LAP2));
    setText("score3_txt", NumberUtil::formatTimeScore(LevelUtil::STAT_LAST_LAP3));
    return true;
}

void TimeTrialRaceComplete::onMenuItemPressed(MenuItem& item) {
    const std::string& name = item.name();
    if (name == "back_btn" || name == "play_btn") {
        replaceScene(makeScene<TorvixerModeSelect>());
    } else if (name == "raceAgain_btn" || name == "replay_btn") {
        // The current track and location are left as they are, so the same race is loaded again.
        replaceScene(makeScene<TorvixerLoadingScene>());
    } else if (name == "continue_btn") {
        replaceScene(makeScene<TorvixerKartSelect>());
    } else if (name == "nextRace_btn") {
        gotoTrackAfter(LevelUtil::CURRENT_TRACK);
    }
    // The common handler gets the press even when a branch above has already dealt with it.
    AbstractScene::onMenuItemPressed(item);
}

}  // namespace torvixer
