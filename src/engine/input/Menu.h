#pragma once

#include <array>
#include <optional>

#include "engine/scene/Layer.h"

namespace torvixer {

class Label;
class Sprite;

/// A button of a Menu, anchored at its centre.
class MenuItem : public TintedNode {
public:
    using Handler = std::function<void(MenuItem&)>;

    explicit MenuItem(Handler handler);

    bool isEnabled() const { return enabled_; }
    void setEnabled(bool enabled);
    /// Whether the touch that its menu follows lies on it.
    bool isSelected() const { return selected_; }

protected:
    /// Called when the item was enabled, disabled, selected or released.
    virtual void showState() = 0;

private:
    friend class Menu;
    void setSelected(bool selected);

    Handler handler_;
    bool enabled_ = true;
    bool selected_ = false;
};

/// A button of up to three pictures, as large as the normal one, which stands in for any that is missing.
/// Its colour and opacity reach all three.
class ImageItem : public MenuItem {
public:
    enum class Look { Normal, Selected, Disabled };

    ImageItem(const std::string& normal, const std::string& selected, Handler handler = {});
    ImageItem(const std::string& normal, const std::string& selected, const std::string& disabled,
              Handler handler);

    /// Null when the item has no such picture.
    Sprite* picture(Look look) const { return pictures_[static_cast<size_t>(look)]; }
    /// Takes a new sprite, also in the middle of a press.
    void setPicture(Look look, const std::shared_ptr<Sprite>& sprite);

    void setColor(Color color) override;
    void setOpacity(std::uint8_t opacity) override;

private:
    void showState() override;

    std::array<Sprite*, 3> pictures_{};
};

/// A button of plain text that swells while it is pressed.
class TextItem : public MenuItem {
public:
    TextItem(std::string_view text, Handler handler);

    /// The font of the items made from now on.
    static void setDefaultFont(std::string_view font, float size);

    const std::string& text() const;
    void setText(std::string_view text);

    void setColor(Color color) override;
    void setOpacity(std::uint8_t opacity) override;

private:
    void showState() override;

    Label* label_;
};

/// A layer of MenuItems at (0, 0). It follows one touch at a time, from one item to another, and presses the
/// item on which that touch ends.
class Menu : public Layer {
public:
    /// Stacks the items from top to bottom, centred on the menu's position.
    void alignVertically();

    /// The topmost item there that is shown and enabled, whatever its opacity.
    MenuItem* itemAt(Point windowPoint) const;

private:
    friend class Input;

    bool follow(const Touch& touch);
    void drag(Point windowPoint);
    void press();
    void release();
    void select(MenuItem* item);
    void leaving() override { release(); }

    std::optional<int> followedTouch_;
    std::weak_ptr<MenuItem> selected_;
};

}  // namespace torvixer
