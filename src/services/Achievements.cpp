/*
 * Ties each achievement's id to its short name in one table and derives the rest from it. The
 * public list copies the ids in table order, the count comes from that list, and `shortNameOf`
 * searches the table itself. A new achievement therefore needs a row here besides its constant in
 * the header.
 */
#include "services/Achievements.h"

#include <algorithm>

namespace torvixer {
namespace {

struct Row {
    std::string_view id;
    std::string_view shortName;
};

// Row order is list order. There is room for 128 rows at most, since `transform` writes into the
// array without checking its size.
constexpr Row kTable[] = {
    {Achievements::TopSpeed, "TopSpeed"},
    {Achievements::SpeedDemon, "SpeedDemon"},
    {Achievements::BumperKarts, "BumperKarts"},
    {Achievements::DemolitionExpert, "DemolitionExpert"},
    {Achievements::DriftKing, "DriftKing"},
    {Achievements::DriftMaster, "DriftMaster"},
    {Achievements::Winner, "Winner"},
    {Achievements::TrainingWheels, "TrainingWheels"},
    {Achievements::SundayDrive, "SundayDrive"},
    {Achievements::ImpeccablyPerfect, "ImpeccablyPerfect"},
    {Achievements::BackToFront, "BackToFront"},
    {Achievements::HandsFree, "HandsFree"},
    {Achievements::HandsOn, "HandsOn"},
    {Achievements::DecisiveVictory, "DecisiveVictory"},
    {Achievements::Nailbiter, "Nailbiter"},
    {Achievements::Choker, "Choker"},
    {Achievements::Champ, "Champ"},
    {Achievements::ClubMaster, "ClubMaster"},
    {Achievements::SuperMaster, "SuperMaster"},
    {Achievements::XKartMaster, "XKartMaster"},
    {Achievements::UltimateMaster, "UltimateMaster"},
    {Achievements::ClubHandling, "ClubHandling"},
    {Achievements::ClubSpeed, "ClubSpeed"},
    {Achievements::ClubUltimate, "ClubUltimate"},
    {Achievements::SuperHandling, "SuperHandling"},
    {Achievements::SuperSpeed, "SuperSpeed"},
    {Achievements::SuperUltimate, "SuperUltimate"},
    {Achievements::ExtremeHandling, "ExtremeHandling"},
    {Achievements::ExtremeSpeed, "ExtremeSpeed"},
    {Achievements::ExtremeUltimate, "ExtremeUltimate"},
    {Achievements::HeavyMetalKart, "HeavyMetalKart"},
    {Achievements::RocketKart, "RocketKart"},
    {Achievements::StealthKart, "StealthKart"},
    {Achievements::MalibuKart, "MalibuKart"},
};

}  // namespace

// The 34 rows fill slots 0 to 33. The list is built at program start, so a static initialiser in
// another source file may run before it is filled.
const std::array<std::string, 128> Achievements::ACHIEVEMENTS = [] {
    std::array<std::string, 128> ids;
    std::ranges::transform(kTable, ids.begin(), &Row::id);
    return ids;
}();

int Achievements::getTotalAchievements() {
    // The list ends at its first empty slot.
    const auto end = std::ranges::find_if(ACHIEVEMENTS, &std::string::empty);
    return static_cast<int>(end - ACHIEVEMENTS.begin());
}

// Compares the whole text, case included. It reads only the constant table, so it does not depend
// on `ACHIEVEMENTS` having been built.
std::string Achievements::shortNameOf(std::string_view id) {
    const Row* row = std::ranges::find(kTable, id, &Row::id);
    return row == std::end(kTable) ? std::string() : std::string(row->shortName);
}

}  // namespace torvixer
