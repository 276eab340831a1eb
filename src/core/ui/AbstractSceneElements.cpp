#include "core/data/FileUtil.h"
#include "core/data/StringUtil.h"
#include "core/state/LevelUtil.h"
#include "core/text/TXLanguageManager.h"
#include "core/ui/AbstractScene.h"
#include "core/ui/FingerGlow.h"
#include "engine/io/Files.h"
#include "engine/scene/Director.h"

namespace torvixer {

std::string AbstractScene::getText(const std::string& key) {
    return TXLanguageManager::sharedManager()->getText(key);
}

std::string AbstractScene::getText(const std::string& key, std::string_view value) {
    return StringUtil::fillPlaceholder(getText(key), value);
}

std::string AbstractScene::toUpperCase(std::string text) {
    return StringUtil::toUpperCase(std::move(text));
}

std::string AbstractScene::toLowerCase(std::string text) {
    return StringUtil::toLowerCase(std::move(text));
}

std::string AbstractScene::kartClassName(int kartType) {
    return getText("kart." + LevelUtil::leagueWord(kartType));
}

Color AbstractScene::kartClassColor(int kartType) {
    switch (kartType) {
        case 3: return kHardColor;
        case 2: return kMediumColor;
        default: return kEasyColor;
    }
}

void AbstractScene::setVisible(std::string_view name, bool visible) {
    if (Node* element = getChildByName(name)) element->setVisible(visible);
}

void AbstractScene::setVisible(std::initializer_list<std::string_view> names, bool visible) {
    for (const std::string_view name : names) setVisible(name, visible);
}

void AbstractScene::setText(std::string_view name, std::string_view text) {
    if (Label* label = getTextByName(name)) label->setText(text);
}

void AbstractScene::setEnabled(std::string_view name, bool enabled) {
    if (ImageItem* button = getButtonByName(name)) button->setEnabled(enabled);
}

void AbstractScene::setPagingEnabled(std::string_view name, bool enabled) {
    constexpr Color kDisabledColor{150, 150, 150};
    constexpr std::uint8_t kDisabledOpacity = 170;
    ImageItem* button = getButtonByName(name);
    if (!button) return;
    button->setEnabled(enabled);
    button->setOpacity(enabled ? 255 : kDisabledOpacity);
    button->setColor(enabled ? kWhite : kDisabledColor);
}

void AbstractScene::setSubmitEnabled(bool enabled) {
    constexpr Color kDisabledColor{100, 100, 100};
    const Color color = enabled ? kWhite : kDisabledColor;
    if (ImageItem* button = getButtonByName("submit_btn"); button && button->isEnabled() != enabled) {
        button->setEnabled(enabled);
        button->setColor(color);
    }
    if (Label* caption = getTextByName("submit_txt")) caption->setColor(color);
}

void AbstractScene::setKartClassText(std::string_view name, int kartType, LetterCase letters) {
    Label* label = getTextByName(name);
    if (!label) return;
    const std::string word = kartClassName(kartType);
    label->setColor(kartClassColor(kartType));
    label->setText(letters == LetterCase::Upper ? toUpperCase(word) : word);
}

void AbstractScene::applyTranslation(std::string_view name, const std::string& key) {
    if (Label* label = getTextByName(name)) label->setText(getText(key));
}

void AbstractScene::translate(const std::string& prefix, std::initializer_list<std::string_view> names) {
    for (const std::string_view name : names) applyTranslation(name, prefix + std::string(name));
}

Sprite* AbstractScene::addFullPicture(const std::string& picture, int z) {
    Sprite* sprite = add(make<Sprite>(picture), z);
    if (!sprite) return nullptr;
    sprite->setPosition(kDesignCentre);
    sprite->stretchTo(kDesignSize);
    return sprite;
}

std::shared_ptr<Sprite> AbstractScene::makeWritablePicture(const std::string& file) {
    const std::string path = Files::writablePath(file);
    std::shared_ptr<Sprite> sprite = make<Sprite>(path);
    if (sprite && FileUtil::getSizeOfFile(Files::withHdSuffix(path)) <= 1) {
        sprite->setScale(Director::shared().contentScale());
    }
    return sprite;
}

ImageItem* AbstractScene::addTapArea(const Node& picture, const std::string& name,
                                     std::function<void()> onTap) {
    ImageItem* area = addNew<Menu>()->add(makeFingerGlow([this, onTap = std::move(onTap)](MenuItem&) {
        if (acceptsPresses()) onTap();
    }));
    area->setName(name);
    area->setAnchor(picture.anchor());
    area->setPosition(picture.position());
    area->stretchTo({picture.size().width * picture.scaleX(), picture.size().height * picture.scaleY()});
    return area;
}

}  // namespace torvixer
