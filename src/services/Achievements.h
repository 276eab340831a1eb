/*
 * Names the ids as constants and offers the ordered list of them, its length and a lookup of short
 * names. The constants need no set-up at run time, whereas the list is an array of strings that
 * the source file fills from its own table. A constant without a row in that table is neither
 * listed nor counted, and its short name is empty.
 */
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace torvixer {

/// The achievements' ids. The record, the web service and the language packs all know them by these texts.
class Achievements {
public:
    // Compare these as `std::string` or `std::string_view`: `==` on two C strings compares their
    // addresses, not their texts. The digits that differ skip some values, as between
    // `BumperKarts` and `DemolitionExpert`, so an id cannot be worked out from its neighbour.
    static constexpr const char* TopSpeed = "52a6b160-2718-11e1-bfc2-0800200c9a66";
    static constexpr const char* SpeedDemon = "52a6b161-2718-11e1-bfc2-0800200c9a66";
    static constexpr const char* BumperKarts = "52a6b162-2718-11e1-bfc2-0800200c9a66";
    static constexpr const char* DemolitionExpert = "52a6b164-2718-11e1-bfc2-0800200c9a66";
    static constexpr const char* DriftKing = "52a6b165-2718-11e1-bfc2-0800200c9a66";
    static constexpr const char* DriftMaster = "52a6b166-2718-11e1-bfc2-0800200c9a66";
    static constexpr const char* Winner = "52a6b167-2718-11e1-bfc2-0800200c9a66";
    static constexpr const char* TrainingWheels = "52a6b168-2718-11e1-bfc2-0800200c9a66";
    static constexpr const char* SundayDrive = "52a6b16a-2718-11e1-bfc2-0800200c9a66";
    static constexpr const char* ImpeccablyPerfect = "52a6b16b-2718-11e1-bfc2-0800200c9a66";
    static constexpr const char* BackToFront = "52a6b16d-2718-11e1-bfc2-0800200c9a66";
    static constexpr const char* HandsFree = "52a6b16f-2718-11e1-bfc2-0800200c9a66";
    static constexpr const char* HandsOn = "52a6b170-2718-11e1-bfc2-0800200c9a66";
    static constexpr const char* DecisiveVictory = "52a6b172-2718-11e1-bfc2-0800200c9a66";
    static constexpr const char* Nailbiter = "52a6b173-2718-11e1-bfc2-0800200c9a66";
    static constexpr const char* Choker = "52a6b174-2718-11e1-bfc2-0800200c9a66";
    static constexpr const char* Champ = "ee847510-362a-11e1-b86c-0800200c9a66";
    // From here to `UltimateMaster` the digits run down, from 514 to 511, while the list runs on.
    // An achievement's position comes from the table alone, so sorting by id would change the
    // order.
    static constexpr const char* ClubMaster = "ee847514-362a-11e1-b86c-0800200c9a66";
    static constexpr const char* SuperMaster = "ee847513-362a-11e1-b86c-0800200c9a66";
    static constexpr const char* XKartMaster = "ee847512-362a-11e1-b86c-0800200c9a66";
    static constexpr const char* UltimateMaster = "ee847511-362a-11e1-b86c-0800200c9a66";
    static constexpr const char* ClubHandling = "ecfe4ec0-2afc-11e1-9314-0800200c9a66";
    static constexpr const char* ClubSpeed = "ecfe4ec1-2afc-11e1-9314-0800200c9a66";
    static constexpr const char* ClubUltimate = "ecfe4ec2-2afc-11e1-9314-0800200c9a66";
    static constexpr const char* SuperHandling = "ecfe4ec3-2afc-11e1-9314-0800200c9a66";
    static constexpr const char* SuperSpeed = "ecfe4ec4-2afc-11e1-9314-0800200c9a66";
    static constexpr const char* SuperUltimate = "ecfe4ec5-2afc-11e1-9314-0800200c9a66";
    // The first part of the id jumps here from ecfe4ec5 to ecfe75d0, though the list carries on
    // without a break.
    static constexpr const char* ExtremeHandling = "ecfe75d0-2afc-11e1-9314-0800200c9a66";
    static constexpr const char* ExtremeSpeed = "ecfe75d1-2afc-11e1-9314-0800200c9a66";
    static constexpr const char* ExtremeUltimate = "ecfe75d2-2afc-11e1-9314-0800200c9a66";
    static constexpr const char* HeavyMetalKart = "153b4b10-cce5-11e1-9b23-0800200c9a66";
    static constexpr const char* RocketKart = "153b4b11-cce5-11e1-9b23-0800200c9a66";
    static constexpr const char* StealthKart = "153b4b12-cce5-11e1-9b23-0800200c9a66";
    static constexpr const char* MalibuKart = "153b4b13-cce5-11e1-9b23-0800200c9a66";

    /// In the order of the achievements screen; the slots after the last one are empty.
    static const std::array<std::string, 128> ACHIEVEMENTS;

    // Also the index just past the last id, so a loop over the list that stops here meets no empty
    // slot.
    static int getTotalAchievements();
    /// The name used in analytics; empty for an unknown id.
    static std::string shortNameOf(std::string_view id);
};

}  // namespace torvixer
