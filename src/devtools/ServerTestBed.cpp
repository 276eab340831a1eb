/*
 * Turns each button press into one call on the shared server manager, matched by the item's name.
 * The names in init and in onMenuItemPressed must agree, since a name that fits no branch does
 * nothing.
 */
#include "devtools/ServerTestBed.h"

#include "core/ui/DesignArea.h"
#include "devtools/DevToolsMenu.h"
#include "engine/scene/Director.h"
#include "services/TXServerManager.h"

namespace torvixer {

ServerTestBed::ServerTestBed() : DevScreen(kSmallDesignSize) {}

bool ServerTestBed::init() {
    addColumn({{"Get User With Facebook", "get_user_with_facebook"},
               {"Sync User", "sync_user"},
               {"Get Leaderboard", "get_leaderboard"},
               {"Update Language", "update_language"},
               {"Back", "back"}});
    universallyPosition();
    return true;
}

void ServerTestBed::onMenuItemPressed(MenuItem& item) {
    TXServerManager* server = TXServerManager::sharedManager();
    const std::string& name = item.name();
    if (name == "get_user_with_facebook") {
        server->getUserWithFacebook();
    } else if (name == "sync_user") {
        server->syncUser(false);
    } else if (name == "get_leaderboard") {
        server->getLeaderboard();
    } else if (name == "update_language") {
        server->updateLanguage();
    } else if (name == "back") {
        // This screen took the menu's place on the stack, so a pop would lead to whatever lay
        // beneath the menu. Hence a new menu is put here.
        Director::shared().replace(makeScene<DevToolsMenu>());
    }
}

}  // namespace torvixer
