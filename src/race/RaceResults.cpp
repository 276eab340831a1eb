/*
 * Works out what a race was worth and leaves the figures in `LevelUtil`. `startGameOver` runs as
 * the player finishes and marks the race as finished. At the end `doRaceComplete` calls
 * `storeStats` where the rules ask for it and then, in `GAME_MODE_GLOBARRA`, `storeAchievements`,
 * which depends on that order because it reads the position that `storeStats` has just stored.
 */
#include "race/RaceResults.h"

#include <fmt/core.h>

#include "race/RaceUnits.h"
#include "race/TorvixerEngine.h"
#include "services/Achievements.h"
#include "services/TXUserManager.h"

namespace torvixer {
namespace {

/// By position; the last one also goes to everybody further back.
constexpr Prize kPrizes[] = {{100, 100}, {75, 50}, {60, 25}, {40, 0}, {20, 0}, {10, 0}};

}  // namespace

// Positions 1 to 6 pick their own entry; 0, negative or larger numbers get the last one. So 1
// gives 100 credits and 100 points, and 9 gives 10 credits.
Prize prizeForPosition(int position) {
    const int count = std::ssize(kPrizes);
    return kPrizes[position >= 1 && position <= count ? position - 1 : count - 1];
}

std::vector<std::string> achievementsEarned(int position, const KartSprite::Statistics& statistics,
                                            const LapFlags& laps) {
    const TXUserManager& record = *TXUserManager::sharedManager();
    const bool won = position == 1;
    const bool clean = statistics.kartHits == 0 && statistics.wallHits == 0;
    // Every condition is worked out up front, and the ids come out in the order of this table. A
    // race can earn several at once: a clean win brings `Winner`, `SundayDrive` and
    // `ImpeccablyPerfect` among others.
    const std::pair<const char*, bool> rules[] = {
        {Achievements::TopSpeed, statistics.fastFrames > 1},
        {Achievements::SpeedDemon, statistics.fastFrames >= 300},
        {Achievements::BumperKarts, statistics.kartHits >= 20},
        {Achievements::DemolitionExpert, statistics.wallHits >= 50},
        {Achievements::DriftKing, statistics.driftFrames > 300},
        {Achievements::DriftMaster, statistics.driftFrames > 1200},
        {Achievements::Winner, won},
        {Achievements::TrainingWheels, true},
        {Achievements::SundayDrive, clean},
        {Achievements::ImpeccablyPerfect, clean && won},
        {Achievements::BackToFront, laps.wonLapFromSixth},
        {Achievements::HandsFree, won && LevelUtil::CONTROL_MODE == CONTROL_MODE_AUTO_STEER},
        {Achievements::HandsOn, won && LevelUtil::CONTROL_MODE == CONTROL_MODE_MANUAL},
        {Achievements::DecisiveVictory, laps.ledEveryLap},
        {Achievements::Nailbiter, laps.neverLedBeforeWin},
        {Achievements::Choker, laps.lostLeadOnFinalLap},
        {Achievements::Champ, record.getRacesWon() >= 20},
        {Achievements::ClubMaster, record.getRacesWonClub() >= TXUserManager::getTotalRaces(1)},
        {Achievements::SuperMaster, record.getRacesWonSuper() >= TXUserManager::getTotalRaces(2)},
        {Achievements::XKartMaster, record.getRacesWonExtreme() >= TXUserManager::getTotalRaces(3)},
        {Achievements::UltimateMaster, record.getRacesWon() >= TXUserManager::getTotalRaces(0)},
    };

    std::vector<std::string> earned;
    for (const auto& [id, holds] : rules) {
        if (holds) earned.emplace_back(id);
    }
    return earned;
}

void TorvixerEngine::startGameOver() {
    fmt::print("start game over \n");
    if (GAME_MODE == GAME_MODE_CHALLENGE) showTurnMessage();
    // Quitting before the finish leaves this false, as `resetGameState` set it, and
    // `storeAchievements` then adds nothing.
    LevelUtil::DID_FINISH_RACE = GAME_MODE != GAME_MODE_AI_TEST;
}

void TorvixerEngine::storeStats() {
    const int position = _player->finishPosition();
    const int bestLap = _player->bestLapTime();
    const Prize prize = prizeForPosition(position);
    LevelUtil::STAT_LAST_POSITION = GAME_MODE == GAME_MODE_GLOBARRA ? position : 0;
    // `kNoBestLap` is a marker and not a time, so it is stored as 0; a best lap of 90 steps is
    // stored as 150.
    LevelUtil::STAT_LAST_BEST_LAP = bestLap == KartSprite::kNoBestLap ? 0 : hundredthsOf(bestLap);
    LevelUtil::STAT_LAST_RACE_TIME = hundredthsOf(_player->totalLapTime());
    LevelUtil::STAT_LAST_LAP1 = hundredthsOf(_player->lapTime(1));
    LevelUtil::STAT_LAST_LAP2 = hundredthsOf(_player->lapTime(2));
    LevelUtil::STAT_LAST_LAP3 = hundredthsOf(_player->lapTime(3));
    LevelUtil::STAT_LAST_CREDITS = prize.credits;
    LevelUtil::STAT_LAST_POINTS = prize.points;
}

void TorvixerEngine::storeAchievements() {
    if (!LevelUtil::DID_FINISH_RACE) return;
    for (std::string& id :
         achievementsEarned(LevelUtil::STAT_LAST_POSITION, _player->statistics, _player->lapFlags)) {
        addAchievement(std::move(id));
    }
}

// Ids that the player's record already holds are dropped.
void TorvixerEngine::addAchievement(std::string id) {
    if (!TXUserManager::sharedManager()->hasAchievement(id)) LevelUtil::addAchievement(std::move(id));
}

}  // namespace torvixer
