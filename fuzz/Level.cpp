// Any bytes as the property list of a downloaded track, loaded and then raced past the start with all six
// karts, as a career race would.
#include <stdexcept>

#include "FuzzFolders.h"
#include "core/state/LevelUtil.h"
#include "support/TestFiles.h"
#include "support/TestRace.h"

using namespace torvixer;

namespace {

/// Past the green light for the last kart of the grid.
constexpr int kFrames = 330;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    prepareFuzzFolders();
    LevelUtil::CURRENT_TRACK = "at1";
    LevelUtil::CURRENT_LOCATION = "at";
    LevelUtil::CONTROL_MODE = CONTROL_MODE_AUTO_STEER;
    writeWritableFile("at.zip", makeZip({{"at1.plist", std::string(bytesOf(data, size))}}));
    try {
        const TestRace race(GAME_MODE_GLOBARRA);
        LevelUtil::BUTTON_ACCELERATE_DOWN = true;
        runFrames(kFrames);
    } catch (const std::runtime_error&) {
        // A level that gives no race scene: the loading scene shows it as missing.
    }
    return 0;
}
