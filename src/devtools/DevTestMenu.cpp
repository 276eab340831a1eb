#include "devtools/DevTestMenu.h"

#include "core/data/FileUtil.h"
#include "devtools/DevScreen.h"
#include "engine/io/Files.h"
#include "engine/scene/Director.h"

namespace torvixer {
namespace {

constexpr const char* kPackage = "test_menu.zip";
constexpr Size kTiledSize{832, 480};
constexpr float kBackFontSize = 20;
constexpr Point kBackPosition{120, 8};
constexpr Point kShadowOffset{0, -1};

}  // namespace

bool DevTestMenu::init() {
    if (!AbstractScene::init()) return true;
    addTiledBackground();
    addPreview();
    addBackButton();
    return true;
}

void DevTestMenu::addTiledBackground() {
    Sprite* tiles = addNew<Sprite>("bgtile.png");
    if (!tiles) return;
    const auto pixelsPerPoint = static_cast<float>(Director::shared().contentScale());
    tiles->texture()->setRepeating();
    tiles->setTextureRect({0, 0, kTiledSize.width * pixelsPerPoint, kTiledSize.height * pixelsPerPoint});
    tiles->setAnchor({0, 0});
}

void DevTestMenu::addPreview() {
    const std::string path = Files::writablePath(kPackage);
    const std::optional<Bytes> package = FileUtil::getContentFile("dev/", kPackage);
    if (package && FileUtil::writeFileDataToDisk(path, *package)) useZippedMenu(path);
}

void DevTestMenu::addBackButton() {
    TextItem::setDefaultFont("HelveticaNeue", kBackFontSize);
    Menu* menu = addNew<Menu>();
    TextItem* shadow = addTextItem(*menu, "< BACK", "back", pressHandler());
    shadow->setColor(kBlack);
    shadow->setPosition(kBackPosition + kShadowOffset);
    addTextItem(*menu, "< BACK", "back", pressHandler())->setPosition(kBackPosition);
}

void DevTestMenu::onMenuItemPressed(MenuItem& item) {
    if (item.name() == "back") Director::shared().pop();
    AbstractScene::onMenuItemPressed(item);
}

}  // namespace torvixer
