/*
 * Builds a column of buttons and answers a press by the pressed item's name. Each button has a
 * label to read and a name to compare, so the names given out in init must match those tested in
 * onMenuItemPressed. A name that fits no branch there is looked up in the table of switches, whose
 * entries write straight through to LevelUtil. Scene changes go through the shared Director.
 */
#include "devtools/DevToolsMenu.h"

#include <fmt/core.h>

#include "core/state/TXUserData.h"
#include "core/state/TrackInfo.h"
#include "devtools/DevTestMenu.h"
#include "devtools/DownloadTestBed.h"
#include "devtools/ServerTestBed.h"
#include "devtools/UserAccountMenu.h"
#include "engine/draw/BitmapLabel.h"
#include "engine/draw/TextureCache.h"
#include "engine/scene/Director.h"
#include "services/TXUserManager.h"

namespace torvixer {
namespace {

struct Switch {
    const char* name;
    const char* title;
    // Refers to the LevelUtil variable itself, so the table can be constexpr while a flip still
    // changes the live setting.
    bool& isOn;

    std::string label() const { return fmt::format("{}: {}", title, isOn ? "ON" : "OFF"); }
};

constexpr Switch kSwitches[] = {
    {"debug_draw", "Debug Draw", LevelUtil::DEBUG_DRAW},
    {"foreground_objects", "Foreground Objects", LevelUtil::FOREGROUND_OBJECTS},
    {"view_only", "Viewing", LevelUtil::VIEW_ONLY},
};

// An item that is not a TextItem keeps its look; the setting behind it has changed all the same.
void relabel(MenuItem& item, std::string_view label) {
    if (auto* textItem = dynamic_cast<TextItem*>(&item)) textItem->setText(label);
}

void flipSwitchOf(MenuItem& item) {
    for (const Switch& option : kSwitches) {
        if (item.name() != option.name) continue;
        option.isOn = !option.isOn;
        relabel(item, option.label());
    }
}

// DownloadTestBed chooses its buttons by SYNC_MODE during init, so the mode is stored before the
// scene is made.
void openContentSync(int mode) {
    LevelUtil::SYNC_MODE = mode;
    Director::shared().replace(makeScene<DownloadTestBed>());
}

// Goes through levels, not locations, so a location with several levels is cleared repeatedly, to
// the same result. The record is flushed once, after the loop.
void clearDownloadedTracks() {
    TXUserManager* record = TXUserManager::sharedManager();
    for (const std::string_view track : TrackInfo::TRACKS) {
        record->setHasDownloadedLocation(TrackInfo::locationOf(track), false);
    }
    record->flushIfNecessary();
}

void stepControlMode(MenuItem& item) {
    constexpr const char* kModeNames[] = {"Auto", "Manual", "Manual Tilt"};
    // Steps through 1 to CONTROL_MODE_TILT and round again. With CONTROL_MODE_TILT at 3, mode 2
    // gives 2 % 3 + 1 = 3, "Manual Tilt", and mode 3 gives 3 % 3 + 1 = 1, "Auto". The table of
    // names needs an entry for each step.
    const int next = LevelUtil::CONTROL_MODE % CONTROL_MODE_TILT + 1;
    TXUserData::sharedUserData()->setControlMode(static_cast<ControlMode>(next));
    relabel(item, fmt::format("Control Mode: {}", kModeNames[next - 1]));
}

void stepManualControlType(MenuItem& item) {
    const bool toB = LevelUtil::MANUAL_CONTROL_TYPE == MANUAL_CONTROL_TYPE_A;
    TXUserData::sharedUserData()->setManualControlType(toB ? MANUAL_CONTROL_TYPE_B : MANUAL_CONTROL_TYPE_A);
    relabel(item, toB ? "Manual Control Type: B" : "Manual Control Type: A");
}

}  // namespace

DevToolsMenu::DevToolsMenu() : DevScreen(kSmallDesignSize) {}

bool DevToolsMenu::init() {
    const Item clear{"Clear Downloaded Tracks", "clear_downloaded_tracks"};
    std::vector<Item> items{clear};
    // Friendly tools offer just the clearing and the way back. Otherwise the list is replaced as a
    // whole, with the clearing button named again to put it after the syncs.
    if (!LevelUtil::FRIENDLY_DEV_TOOLS) {
        items = {{"Sync Data Only", "sync_data_only"},
                 {"Sync Graphics", "sync_graphics"},
                 {"Server Test Bed", "server_test_bed"},
                 clear};
        // The label is made from the switch's present value, so a newly built menu shows the
        // settings as they stand.
        for (const Switch& option : kSwitches) items.push_back({option.label(), option.name});
        items.push_back({"Test Menu", "test_menu"});
    }
    items.push_back({"Back", "back"});
    addColumn(items);
    universallyPosition();
    return true;
}

void DevToolsMenu::appeared() {
    DevScreen::appeared();
    // Frames hold their sheet's texture, and fonts theirs, so the textures go last.
    FrameCache::shared().purgeUnused();
    BitmapLabel::purgeFonts();
    TextureCache::shared().purgeUnused();
    fmt::print("{}\n", TextureCache::shared().describe());
}

void DevToolsMenu::onMenuItemPressed(MenuItem& item) {
    const std::string& name = item.name();
    if (name == "back") {
        Director::shared().pop();
    } else if (name == "server_test_bed") {
        Director::shared().replace(makeScene<ServerTestBed>());
    } else if (name == "user_account") {
        Director::shared().replace(makeScene<UserAccountMenu>());
    } else if (name == "test_menu") {
        // Pushed, not replaced, so this menu stays on the stack beneath the new scene.
        Director::shared().push(makeScene<DevTestMenu>());
    } else if (name == "sync_data_only") {
        openContentSync(DownloadTestBed::kSyncDataOnly);
    } else if (name == "sync_graphics") {
        openContentSync(DownloadTestBed::kSyncGraphics);
    } else if (name == "sync_spritesheets") {
        openContentSync(DownloadTestBed::kSyncSpriteSheets);
    } else if (name == "clear_downloaded_tracks") {
        clearDownloadedTracks();
    } else if (name == "control_mode") {
        stepControlMode(item);
    } else if (name == "manual_control_type") {
        stepManualControlType(item);
    } else {
        flipSwitchOf(item);
    }
}

}  // namespace torvixer
