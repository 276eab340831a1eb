#include "devtools/DevScreen.h"

#include "core/ui/AbstractScene.h"

namespace torvixer {
namespace {

constexpr float kColumnFontSize = 22;

}  // namespace

TextItem* addTextItem(Menu& menu, std::string_view label, std::string name, MenuItem::Handler handler) {
    TextItem* item = menu.addNew<TextItem>(label, std::move(handler));
    item->setName(std::move(name));
    return item;
}

void DevScreen::addColumn(const std::vector<Item>& items) {
    TextItem::setDefaultFont(AbstractScene::MENU_FONT_NAME, kColumnFontSize);
    Menu* menu = addNew<Menu>();
    for (const Item& item : items) addItem(*menu, item);
    menu->alignVertically();
    menu->setPosition({designSize.width / 2, designSize.height / 2});
}

TextItem* DevScreen::addItem(Menu& menu, const Item& item) {
    return addTextItem(menu, item.label, item.name,
                       [this](MenuItem& pressed) { onMenuItemPressed(pressed); });
}

void DevScreen::universallyPosition() {
    fitToWindowHeight(*this, designSize);
}

}  // namespace torvixer
