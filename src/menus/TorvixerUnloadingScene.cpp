/*
 * Does the work between a race and the screen that follows it, in steps spread over successive
 * frames. The outcome is read from LevelUtil, which the race has filled, and goes into the player
 * record before the sync begins. Once the steps are over, each frame asks leaveWhenDone whether
 * the player has seen enough or has touched the screen. The next scene then depends on the game
 * mode and on whether the race was finished.
 */
#include "menus/TorvixerUnloadingScene.h"

#include <utility>

#include "core/state/LevelUtil.h"
#include "engine/draw/ColorLayer.h"
#include "menus/CareerViews.h"
#include "menus/RaceLoader.h"
#include "menus/TorvixerModeSelect.h"
#include "menus/TorvixerTrackSelect.h"
#include "screens/GlobarraRaceComplete.h"
#include "screens/TimeTrialRaceComplete.h"
#include "screens/TorvixerChallengeResults.h"
#include "screens/TorvixerRaceForPrizesComplete.h"
#include "services/TXAdServer.h"
#include "services/TXServerManager.h"
#include "services/TXTracker.h"
#include "services/TXUserManager.h"

namespace torvixer {
namespace {

// The values are compared with the frame counter, so their order is the order of the work. Commit
// must stay before AdOrSync, or the sync would start without the new result. From 5 on, runStep
// falls to its default and waits to leave.
enum Step { Idle, Purge, Commit, AdOrSync, ReportExit };

constexpr double kCareerSeconds = 2;
constexpr double kOtherSeconds = 1;
constexpr int kAnimationCounterToLeave = 3;

bool isCareer() {
    return LevelUtil::GAME_MODE == GAME_MODE_GLOBARRA;
}

const char* endAnimation() {
    // An unfinished race counts as place 0 and so shares the animation of fourth place and below.
    switch (LevelUtil::DID_FINISH_RACE ? LevelUtil::STAT_LAST_POSITION : 0) {
        case 1: return "end_1st.zip";
        case 2: return "end_2nd.zip";
        case 3: return "end_3rd.zip";
        default: return "end_4th.zip";
    }
}

// A negative result means faster: 6100 against a stored 6250 gives -150. A stored 0 means there is
// no earlier time, and the difference is then 0.
int differenceToStored(int time, int stored) {
    return stored != 0 ? time - stored : 0;
}

void commitStatistics(TXUserManager& record) {
    const std::string race = LevelUtil::getNameForCurrentRace();
    // Both differences are taken before addStatsForRace receives the new times; afterwards a new
    // record could be compared with itself.
    LevelUtil::STAT_LAST_BEST_LAP_DIFF =
        differenceToStored(LevelUtil::STAT_LAST_BEST_LAP, record.getStatForRaceBestLap(race));
    LevelUtil::STAT_LAST_RACE_TIME_DIFF =
        differenceToStored(LevelUtil::STAT_LAST_RACE_TIME, record.getStatForRaceRaceTime(race));
    // A challenge's times belong to its drivers, not to the player.
    if (LevelUtil::GAME_MODE == GAME_MODE_CHALLENGE) return;
    // A race for prizes is a single lap, which must not pass for the record of three.
    const int raceTime =
        LevelUtil::GAME_MODE == GAME_MODE_RACE_FOR_PRIZES ? 0 : LevelUtil::STAT_LAST_RACE_TIME;
    record.addStatsForRace(race, LevelUtil::STAT_LAST_POSITION, LevelUtil::STAT_LAST_BEST_LAP, raceTime);
}

void commitRace() {
    TXUserManager& record = *TXUserManager::sharedManager();
    if (LevelUtil::DID_FINISH_RACE) {
        record.addPoints(LevelUtil::STAT_LAST_POINTS);
        record.addCredits(LevelUtil::STAT_LAST_CREDITS);
        commitStatistics(record);
        for (int i = 0; i < LevelUtil::STAT_NUM_ACHIEVEMENTS; ++i) {
            record.addAchievement(LevelUtil::STAT_ACHIEVEMENTS[i]);
        }
    } else {
        // An abandoned race earns nothing, and its partial figures must not reach the screens that
        // follow.
        LevelUtil::clearStats();
    }
    record.flushIfNecessary();
}

void reportExit() {
    switch (LevelUtil::GAME_MODE) {
        case GAME_MODE_GLOBARRA: return trackViewOfTrack("/race/exit", "Exit");
        case GAME_MODE_PRACTICE: return trackViewOfTrack("/practice/exit", "Exit");
        case GAME_MODE_RACE_FOR_PRIZES:
            return TXTracker::sharedManager()->trackView("/main_menu/race_for_prizes/race/exit", "Exit");
        default: return;
    }
}

ScenePtr sceneAfterFinish() {
    switch (LevelUtil::GAME_MODE) {
        case GAME_MODE_CHALLENGE: return makeScene<TorvixerChallengeResults>();
        case GAME_MODE_PRACTICE: return makeScene<TimeTrialRaceComplete>();
        case GAME_MODE_RACE_FOR_PRIZES: return makeScene<TorvixerRaceForPrizesComplete>();
        default: return makeScene<GlobarraRaceComplete>();
    }
}

ScenePtr sceneAfterExit() {
    switch (LevelUtil::GAME_MODE) {
        case GAME_MODE_CHALLENGE: return makeScene<TorvixerChallengeResults>();
        case GAME_MODE_RACE_FOR_PRIZES: return makeScene<TorvixerModeSelect>();
        default: return makeScene<TorvixerTrackSelect>();
    }
}

}  // namespace

bool TorvixerUnloadingScene::init() {
    if (!AbstractScene::init()) return false;
    addNew<ColorLayer>(kBlack, 255, kDesignSize);
    // Only here does the counter start at 0, to wait for onAnimationComplete. In the other modes
    // it keeps its 1, since no animation would ever end the wait. A player who asked for an ad
    // gets no animation, as showAdOrSync soon replaces the scene.
    if (isCareer() && !TXAdServer::USER_WANTS_TO_SEE_AD) {
        animationCounter = 0;
        useZippedMenu(endAnimation());
        useZippedMenu("black_frame.zip");
    }
    setTakesTouches(true);
    startTime = Clock::timeOfDay();
    updateEveryFrame();
    return true;
}

void TorvixerUnloadingScene::update(float /*dt*/) {
    onEnterFrame();
    runStep();
    ++step;
}

void TorvixerUnloadingScene::runStep() {
    switch (step) {
        case Idle: break;
        case Purge: RaceLoader::purgeCaches(); break;
        case Commit: commitRace(); break;
        case AdOrSync: showAdOrSync(); break;
        case ReportExit:
            if (!LevelUtil::DID_FINISH_RACE) reportExit();
            break;
        default: leaveWhenDone();
    }
}

void TorvixerUnloadingScene::showAdOrSync() {
    // The exchange clears the request, so the next race does not show an ad again.
    if (std::exchange(TXAdServer::USER_WANTS_TO_SEE_AD, false)) {
        TXAdServer::showAd();
        replaceScene(makeScene<TorvixerTrackSelect>());
    } else {
        TXServerManager::sharedManager()->syncUser(!isCareer());
    }
}

void TorvixerUnloadingScene::leaveWhenDone() {
    // A counter of 0 stays put until the animation completes and sets it to 1. From 1 it is 2
    // after one call and 3 after the next, which is enough to leave if the time has passed too.
    if (animationCounter > 0) ++animationCounter;
    const double seconds = Clock::timeOfDay().secondsSince(startTime);
    const bool seen = seconds >= (isCareer() ? kCareerSeconds : kOtherSeconds) &&
                      animationCounter >= kAnimationCounterToLeave;
    // A touch skips both waits but none of the steps: one made earlier is remembered and takes
    // effect here.
    if (!touched && !seen) return;
    if (!LevelUtil::DID_FINISH_RACE) return replaceScene(sceneAfterExit());
    // The round is closed before the results scene is constructed.
    if (LevelUtil::GAME_MODE == GAME_MODE_CHALLENGE) LevelUtil::challengeEndRound();
    replaceScene(sceneAfterFinish());
}

}  // namespace torvixer
