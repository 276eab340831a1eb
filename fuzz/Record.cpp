// Any bytes as the stored player record. Whatever it holds, the rules run on it, and what they save loads
// again as a record.
#include <filesystem>

#include "FuzzFolders.h"
#include "core/data/JSONText.h"
#include "engine/io/Files.h"
#include "services/TXUserManager.h"
#include "support/TestFiles.h"

namespace torvixer {

/// Loads the record again, as a new start of the game would.
struct RecordFuzzing {
    // The manager is shared by every input of the run, so what the last one left in memory is
    // emptied before initJSON reads the file.
    static void reload(TXUserManager& manager) {
        const auto guard = manager.lock();
        manager.record.clear();
        manager.needsFlush = false;
        manager.troubleInPlace.clear();
        manager.unreadable = false;
        manager.initJSON();
    }
};

}  // namespace torvixer

using namespace torvixer;

namespace {

void applyTheRules(TXUserManager& record) {
    (void)record.getTotalPoints();
    record.addPoints(25);
    record.addCredits(1000);
    (void)record.buyUpgrade("kart2_3");
    (void)record.buyUpgrade("variant_7");
    (void)record.hasKartVariant(12);
    record.addCode("fuzz1");
    (void)record.getTotalUnusedCodes();
    record.useCode(record.getFirstUnusedCode());
    (void)record.eligibleForGift(1);
    (void)record.isThisAGoodTimeToRate();
    record.addStatsForRace("ios_career_club_at1", 2, 4567, 14000);
    // Nothing but an empty text ends this walk, so the getter must return one for an index past
    // the last dirty entry.
    for (int n = 0; !record.getFirstDirtyRaceStat(n).empty(); ++n) {
    }
    for (int n = 0; !record.getFirstDirtyAchievement(n).empty(); ++n) {
    }
    record.addAchievement("fuzz");
    (void)record.getTotalAchievements();
    record.updateRacesWon();
    (void)record.getRacesWonExtreme();
    (void)record.getStatForRaceBestLap("ios_career_super_uk2");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    prepareFuzzFolders();
    std::error_code ignored;
    // Files saved by the previous input would otherwise mix with this one. A failed removal is
    // ignored, but a failure to create the folder throws.
    std::filesystem::remove_all(Files::writablePath(""), ignored);
    std::filesystem::create_directories(Files::writablePath(""));
    writeWritableFile("_user.json", bytesOf(data, size));

    TXUserManager& record = *TXUserManager::sharedManager();
    RecordFuzzing::reload(record);
    applyTheRules(record);
    record.flush();

    // However broken the input was, the flushed file must hold a JSON object. The trap ends the
    // process, which makes the fuzzer keep the input.
    const JSONValuePtr saved = JSONText::Parse(readWritableFile("_user.json"));
    if (!saved || !saved->IsObject()) __builtin_trap();
    // Reads back what flush wrote, so that initJSON also meets the game's own output.
    RecordFuzzing::reload(record);
    return 0;
}
