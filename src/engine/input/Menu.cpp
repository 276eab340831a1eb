/*
 * Shows menu items in their current state and lets a menu follow one finger at a time. `Input`
 * starts with `follow`, goes on with `drag`, and ends with `press` or `release`. Each of these
 * changes the selection through `select`, which unselects the previous item before it selects
 * another. The item's setters store the new state and then call `showState`, which each kind of
 * item answers in its own way.
 */
#include "engine/input/Menu.h"

#include "engine/draw/Label.h"
#include "engine/draw/Sprite.h"

namespace torvixer {
namespace {

constexpr float kPressedTextScale = 1.15f;
constexpr float kItemGap = 5;

struct {
    std::string name;
    float size = 32;
} textItemFont;

std::shared_ptr<Sprite> pictureOf(const std::string& name) {
    return name.empty() ? nullptr : make<Sprite>(name);
}

}  // namespace

MenuItem::MenuItem(Handler handler) : handler_(std::move(handler)) {
    setAnchor({0.5f, 0.5f});
}

void MenuItem::setEnabled(bool enabled) {
    enabled_ = enabled;
    showState();
}

void MenuItem::setSelected(bool selected) {
    selected_ = selected;
    showState();
}

ImageItem::ImageItem(const std::string& normal, const std::string& selected, Handler handler)
    : ImageItem(normal, selected, {}, std::move(handler)) {}

ImageItem::ImageItem(const std::string& normal, const std::string& selected, const std::string& disabled,
                     Handler handler)
    : MenuItem(std::move(handler)) {
    setPicture(Look::Normal, pictureOf(normal));
    setPicture(Look::Selected, pictureOf(selected));
    setPicture(Look::Disabled, pictureOf(disabled));
}

// The slots are plain pointers to child sprites, so the old sprite leaves the tree before its slot
// is overwritten.
void ImageItem::setPicture(Look look, const std::shared_ptr<Sprite>& sprite) {
    Sprite*& slot = pictures_[static_cast<size_t>(look)];
    if (slot) slot->removeFromParent();
    slot = add(sprite);
    if (sprite) {
        sprite->setAnchor({0, 0});
        // `setColor` and `setOpacity` reach the sprites present at that time, so one added later
        // has to catch up here.
        sprite->setColor(color());
        sprite->setOpacity(opacity());
        // The normal picture alone sets the size, so the item does not change size with its state.
        if (look == Look::Normal) setSize(sprite->size());
    }
    ImageItem::showState();
}

void ImageItem::setColor(Color color) {
    MenuItem::setColor(color);
    for (Sprite* sprite : pictures_) {
        if (sprite) sprite->setColor(color);
    }
}

void ImageItem::setOpacity(std::uint8_t opacity) {
    MenuItem::setOpacity(opacity);
    for (Sprite* sprite : pictures_) {
        if (sprite) sprite->setOpacity(opacity);
    }
}

void ImageItem::showState() {
    // Disabled wins over selected. A state without a picture falls back to the normal one; if that
    // is missing too, `shown` is null and the loop hides what there is.
    const Sprite* shown = picture(!isEnabled()   ? Look::Disabled
                                  : isSelected() ? Look::Selected
                                                 : Look::Normal);
    if (!shown) shown = picture(Look::Normal);
    for (Sprite* sprite : pictures_) {
        if (sprite) sprite->setVisible(sprite == shown);
    }
}

TextItem::TextItem(std::string_view text, Handler handler)
    : MenuItem(std::move(handler)), label_(addNew<Label>("", textItemFont.name, textItemFont.size)) {
    setText(text);
}

// Read when an item is made, so existing items keep their font.
void TextItem::setDefaultFont(std::string_view font, float size) {
    textItemFont = {std::string(font), size};
}

const std::string& TextItem::text() const {
    return label_->text();
}

void TextItem::setText(std::string_view text) {
    label_->setText(text);
    // The label must have its new text before it is measured, and the item its new size before the
    // label is centred in it.
    setSize(label_->size());
    label_->setPosition({size().width / 2, size().height / 2});
}

void TextItem::setColor(Color color) {
    MenuItem::setColor(color);
    label_->setColor(color);
}

void TextItem::setOpacity(std::uint8_t opacity) {
    MenuItem::setOpacity(opacity);
    label_->setOpacity(opacity);
}

void TextItem::showState() {
    label_->setScale(isSelected() ? kPressedTextScale : 1);
}

void Menu::alignVertically() {
    const auto heightOf = [](const Node& item) { return item.size().height * item.scaleY(); };
    // Starts one gap below zero because n items have n - 1 gaps between them. Heights 30 and 20
    // give -5 + 35 + 25 = 55, so the top is 27.5 and the centres lie at 12.5 and -17.5, evenly
    // about the menu's origin.
    float total = -kItemGap;
    for (const auto& item : children()) total += heightOf(*item) + kItemGap;
    float top = total / 2;
    for (const auto& item : children()) {
        item->setPosition({0, top - heightOf(*item) / 2});
        top -= heightOf(*item) + kItemGap;
    }
}

MenuItem* Menu::itemAt(Point windowPoint) const {
    // Backwards, so that of two overlapping items the later child is found. Disabled and hidden
    // items are passed over and do not block one beneath them.
    for (auto child = children().rbegin(); child != children().rend(); ++child) {
        auto* item = dynamic_cast<MenuItem*>(child->get());
        if (item && item->isEnabled() && item->isShown() && item->covers(windowPoint)) return item;
    }
    return nullptr;
}

bool Menu::follow(const Touch& touch) {
    if (followedTouch_) return false;
    followedTouch_ = touch.id;
    drag(touch.position);
    return true;
}

void Menu::drag(Point windowPoint) {
    // Off the items this selects null, which clears the selection but keeps following the finger.
    select(itemAt(windowPoint));
}

void Menu::press() {
    // Taken before `release` clears the selection, and held so that the item survives a handler
    // that removes it. The handler runs last, when the menu is ready to follow a new touch.
    const auto item = selected_.lock();
    release();
    if (item && item->handler_) item->handler_(*item);
}

void Menu::release() {
    followedTouch_.reset();
    select(nullptr);
}

void Menu::select(MenuItem* item) {
    const auto previous = selected_.lock();
    // A finger moving within one item ends here, so its state is not set again on each move.
    if (previous.get() == item) return;
    if (previous) previous->setSelected(false);
    selected_.reset();
    if (!item) return;
    selected_ = std::static_pointer_cast<MenuItem>(item->shared_from_this());
    item->setSelected(true);
}

}  // namespace torvixer
