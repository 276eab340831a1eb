#include "core/ui/DravoMenuScene.h"

#include <algorithm>

#include "core/data/DictionaryUtil.h"
#include "core/ui/MenuPackage.h"
#include "engine/scene/Director.h"

namespace torvixer {
namespace {

float scaleOf(std::string_view key, const PropertyList& element) {
    const float scale = DictionaryUtil::floatValueForKey(key, element);
    return scale != 0 ? scale : 1;
}

TextAlign alignmentOf(const PropertyList& element) {
    const std::string& word = element["fontAlign"].text();
    return word == "center" ? TextAlign::Center : word == "right" ? TextAlign::Right : TextAlign::Left;
}

Color colorOf(const PropertyList& element) {
    const std::string& text = element["color"].text();
    return text.size() < 3 ? kWhite : parseColor(text);
}

}  // namespace

bool DravoMenuScene::init() {
    universallyPosition();
    return true;
}

void DravoMenuScene::appeared() {
    universallyPosition();
    stopUpdates();
    if (frameCount > 1) startUpdates();
}

void DravoMenuScene::leaving() {
    stopUpdates();
}

void DravoMenuScene::useZippedMenu(const std::string& zipName) {
    buttonMenu = nullptr;
    containerLayer = addNew<Layer>();
    std::optional<MenuPackage> package = MenuPackage::load(zipName);
    if (!package) return;
    hdImageKeys.merge(package->hdImageKeys);
    for (const PropertyList& element : package->layout["objects"].items()) {
        const std::string& type = element["type"].text();
        if (type.empty()) continue;
        beforeCreateObjectOfType(type);
        createObjectWithDictionary(element);
        parseFrames(element["name"].text(), element["frames"].text());
    }
}

void DravoMenuScene::removeAllElements() {
    removeAllChildren();
    containerLayer = nullptr;
    buttonMenu = nullptr;
    itemInfos.clear();
    animatedItems.clear();
    elements.clear();
}

void DravoMenuScene::beforeCreateObjectOfType(std::string_view type) {
    if (type != "button") {
        buttonMenu = nullptr;
    } else if (!buttonMenu) {
        buttonMenu = containerLayer->addNew<Menu>();
    }
}

void DravoMenuScene::createObjectWithDictionary(const PropertyList& element) {
    const std::string& type = element["type"].text();
    if (type == "button") {
        createButtonWithDictionary(element);
    } else if (type == "sprite") {
        createSpriteWithDictionary(element, true);
    } else if (type == "text") {
        createTextWithDictionary(element, true);
    }
}

void DravoMenuScene::createButtonWithDictionary(const PropertyList& element) {
    const std::string& up = element["up"].text();
    const std::string& down = element["down"].text();
    const auto button = make<ImageItem>(up, down, down, pressHandler());
    button->setRotation(DictionaryUtil::floatValueForKey("rotation", element));
    buttonMenu->add(button);
    placePicture(button, element, up);
}

Sprite* DravoMenuScene::createSpriteWithDictionary(const PropertyList& element, bool addToContainer) {
    const std::string& key = element["sprite"].text();
    const auto sprite = make<Sprite>(key);
    if (!sprite) return nullptr;
    if (addToContainer) containerLayer->add(sprite);
    placePicture(sprite, element, key);
    return sprite.get();
}

Label* DravoMenuScene::createTextWithDictionary(const PropertyList& element, bool addToContainer) {
    // The text is drawn at the window's size and scaled back, which keeps it sharp.
    const float s = scale();
    const Rect frame = parseRect(element["frame"].text());
    const auto label = make<Label>(element["content"].text(), FONT_NAME,
                                   DictionaryUtil::floatValueForKey("fontSize", element) * s,
                                   Size{frame.width * s, frame.height * s}, alignmentOf(element));
    label->setScale(1 / s);
    label->setAnchor({0, 1});
    label->setPosition(snapped({frame.x, frame.y + frame.height}, s));
    label->setColor(colorOf(element));
    if (addToContainer) containerLayer->add(label);
    registerElement(element, {label, 1 / s});
    return label.get();
}

void DravoMenuScene::placePicture(const std::shared_ptr<Node>& node, const PropertyList& element,
                                  const std::string& key) {
    const float compensation = hdImageKeys.contains(key) ? 1 : Director::shared().contentScale();
    node->setAnchor(parsePoint(element["anchor"].text()));
    node->setPosition(parsePoint(element["position"].text()));
    node->setScaleX(compensation * scaleOf("scaleX", element));
    node->setScaleY(compensation * scaleOf("scaleY", element));
    registerElement(element, {node, compensation});
}

void DravoMenuScene::registerElement(const PropertyList& element, Element built) {
    const std::string& name = element["name"].text();
    built.node->setName(name);
    elements.insert_or_assign(name, std::move(built));
}

MenuItem::Handler DravoMenuScene::pressHandler() {
    return [this](MenuItem& item) {
        if (acceptsPresses()) onMenuItemPressed(item);
    };
}

Node* DravoMenuScene::getChildByName(std::string_view name) const {
    const auto found = elements.find(name);
    return found != elements.end() ? found->second.node.get() : nullptr;
}

ImageItem* DravoMenuScene::getButtonByName(std::string_view name) const {
    return dynamic_cast<ImageItem*>(getChildByName(name));
}

Sprite* DravoMenuScene::getSpriteByName(std::string_view name) const {
    return dynamic_cast<Sprite*>(getChildByName(name));
}

Label* DravoMenuScene::getTextByName(std::string_view name) const {
    return dynamic_cast<Label*>(getChildByName(name));
}

const ItemInfo* DravoMenuScene::getItemInfoByName(std::string_view name) const {
    const auto found = itemInfos.find(name);
    return found != itemInfos.end() ? found->second : nullptr;
}

void DravoMenuScene::parseFrames(const std::string& name, std::string_view frames) {
    if (name.size() < 2 || frames.size() < 2) return;
    ItemInfo& track = animatedItems.emplace_back(frames);
    if (const auto found = elements.find(name); found != elements.end()) {
        track.setObject(found->second.node, found->second.compensation);
    }
    itemInfos[name] = &track;
    frameCount = std::max(frameCount, track.frameCount());
    track.applyFrame(1);
}

void DravoMenuScene::update(float /*dt*/) {
    onEnterFrame();
}

void DravoMenuScene::onEnterFrame() {
    if (!animating) return;
    ++frameCounter;
    for (const ItemInfo& track : animatedItems) track.applyFrame(frameCounter);
    if (frameCounter < frameCount) return;
    animating = false;
    onAnimationComplete();
}

}  // namespace torvixer
