/*
 * Announces the driver in first place and shows their kart, then either resumes the race for a
 * replay or ends it.
 */
#include "screens/TorvixerChallengeDriverEnd.h"

#include "core/state/LevelUtil.h"

namespace torvixer {
namespace {

constexpr Point kKartPosition{630, 230};

}  // namespace

bool TorvixerChallengeDriverEnd::init() {
    if (!AbstractScene::init()) return true;
    addStandingsLook("challenge_race_complete.zip");
    translate("menu.challenge_race_complete.",
              {"replay_txt", "raceAgain_txt", "challengeComplete_txt", "leaderboard_txt"});
    // Despite its name the list yields a driver's id, used below to find the name and the kart.
    // Places count from 1, so entry 1 is the winner.
    const int winner = LevelUtil::CHALLENGERS_SORTED_TIMES[1];
    setText("playerNameWon_txt",
            LevelUtil::CHALLENGER_NAMES[winner] + " " + getText("menu.challenge_race_complete.won"));
    addKartOf(winner, kKartPosition);
    return true;
}

void TorvixerChallengeDriverEnd::onMenuItemPressed(MenuItem& item) {
    if (item.name() == "replay_btn") {
        resumeRace();
    } else if (item.name() == "nextRace_btn") {
        endRace();
    } else {
        ChallengeTurnScreen::onMenuItemPressed(item);
    }
}

}  // namespace torvixer
