/*
 * Fills two tables from two orderings of the same challenge, by lap and by points, and leads on to
 * another round, a new challenge or the mode select. Both tables go through fillTableRow(), so a
 * standing without a name leaves its row blank.
 */
#include "screens/TorvixerChallengeResults.h"

#include "core/data/NumberUtil.h"
#include "core/state/LevelUtil.h"
#include "menus/TorvixerModeSelect.h"
#include "menus/TorvixerTrackSelect.h"
#include "screens/ChallengeStandings.h"
#include "screens/TableRow.h"
#include "screens/TorvixerChallengeInstructions.h"

namespace torvixer {

bool TorvixerChallengeResults::init() {
    if (!AbstractScene::init()) return true;
    addBasicBackground(false);
    useZippedMenu("challenge_race_results.zip");
    // A standing brings its own row number, so a driver may be in row 1 here and in row 3 of the
    // points table. Its score is a lap time here and a number of points there.
    for (const Standing& row : standingsByLap()) updateTimeByIndex(row.position, row.name, row.score);
    for (const Standing& row : standingsByPoints()) updateScoreByIndex(row.position, row.name, row.score);
    translate("menu.challenge.", {"btitle_txt"});
    translate("menu.challenge_race_results.", {"roundAndCountry_txt", "endRound_txt", "newRace_txt"});
    // The round is shown as it stands, while TorvixerChallengeDriverBegin adds one to it.
    setText("round_txt",
            getText("menu.challenge_race_results.round_txt") + std::to_string(LevelUtil::CHALLENGE_ROUND));
    return true;
}

void TorvixerChallengeResults::updateTimeByIndex(int position, const std::string& name, int time) {
    // The column "name2_" gives "name2_1_txt" for row 1, which keeps it apart from "name1_txt" in
    // the points table.
    fillTableRow(*this, position, {"name2_", name}, {{"time", NumberUtil::formatTimeScore(time)}});
}

void TorvixerChallengeResults::updateScoreByIndex(int position, const std::string& name, int points) {
    fillTableRow(*this, position, {"name", name},
                 {{"pos", placeWord(position)}, {"score", std::to_string(points)}});
}

void TorvixerChallengeResults::onMenuItemPressed(MenuItem& item) {
    const std::string& name = item.name();
    if (name == "nextRace_btn") {
        replaceScene(makeScene<TorvixerTrackSelect>());
    } else if (name == "endRound_btn") {
        replaceScene(makeScene<TorvixerChallengeInstructions>());
    } else if (name == "back_btn") {
        replaceScene(makeScene<TorvixerModeSelect>());
    } else {
        AbstractScene::onMenuItemPressed(item);
    }
}

}  // namespace torvixer
