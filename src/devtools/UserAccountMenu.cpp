/*
 * Lays out labels and buttons at fixed places and passes sign-in and sign-out to the Facebook
 * manager. The buttons do not touch the name label; update reads the name anew in each frame, so a
 * change shows whenever it arrives.
 */
#include "devtools/UserAccountMenu.h"

#include "core/ui/AbstractScene.h"
#include "devtools/DevToolsMenu.h"
#include "engine/io/Device.h"
#include "engine/scene/Director.h"
#include "services/TXFacebookManager.h"

namespace torvixer {
namespace {

constexpr float kFontSize = 36;

constexpr std::pair<std::string_view, const char*> kLanguageNames[] = {
    {"en", "English"}, {"zh", "Chinese"}, {"fr", "French"},   {"it", "Italian"}, {"de", "German"},
    {"es", "Spanish"}, {"ru", "Russian"}, {"ja", "Japanese"}, {"uk", "Ukraine"},
};

// Codes are compared whole, so a code with a region added would not match "en". An unlisted
// language gives an empty name, and the label then ends after "LANGUAGE: ".
std::string deviceLanguageName() {
    for (const auto& [code, name] : kLanguageNames) {
        if (code == Device::languageCode()) return name;
    }
    return {};
}

}  // namespace

UserAccountMenu::UserAccountMenu() : DevScreen(kDesignSize) {}

bool UserAccountMenu::init() {
    addLabel("title_txt", "USERNAME", AbstractScene::MENU_FONT_NAME, 420);
    // Kept in a member because update rewrites this label.
    nameLabel = addLabel("name_txt", TXFacebookManager::NAME.get(), AbstractScene::MENU_FONT_NAME, 380);
    addLabel("language_txt", "LANGUAGE: " + deviceLanguageName(), "Thonburi", 60);

    TextItem::setDefaultFont(AbstractScene::MENU_FONT_NAME, kFontSize);
    Menu* menu = addNew<Menu>();
    addItem(*menu, {"connect to facebook", "fblogin"})->setPosition({kDesignCentre.x, 220});
    addItem(*menu, {"facebook logout", "fblogout"})->setPosition({kDesignCentre.x, 180});
    addItem(*menu, {"< back", "back"})->setPosition({kDesignCentre.x, 20});
    universallyPosition();
    startUpdates();
    return true;
}

Label* UserAccountMenu::addLabel(std::string name, std::string_view text, std::string_view font, float y) {
    Label* label = addNew<Label>(text, font, kFontSize);
    label->setName(std::move(name));
    label->setPosition({kDesignCentre.x, y});
    return label;
}

void UserAccountMenu::update(float) {
    // Read once into a local, so the test for empty and the text shown use the same value even if
    // another thread sets the name in between.
    const std::string name = TXFacebookManager::NAME.get();
    nameLabel->setText(name.empty() ? "not logged in" : name);
}

void UserAccountMenu::onMenuItemPressed(MenuItem& item) {
    if (item.name() == "fblogin") {
        TXFacebookManager::sharedManager()->login();
    } else if (item.name() == "fblogout") {
        TXFacebookManager::sharedManager()->logout();
    } else if (item.name() == "back") {
        // Replaces this screen with a new menu, as the old one left the stack when this screen
        // took its place.
        Director::shared().replace(makeScene<DevToolsMenu>());
    }
}

}  // namespace torvixer
