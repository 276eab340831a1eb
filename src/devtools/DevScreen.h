#pragma once

#include "engine/input/Menu.h"

namespace torvixer {

/// Adds an item in the default font of text items.
TextItem* addTextItem(Menu& menu, std::string_view label, std::string name, MenuItem::Handler handler);

/// A developer screen of plain text items, which needs no menu package and no language pack. It is laid out
/// for a design size that fills the window's height.
class DevScreen : public Layer {
public:
    /// `item.name()` tells the items apart.
    virtual void onMenuItemPressed(MenuItem& item) = 0;

protected:
    struct Item {
        std::string label;
        std::string name;
    };

    explicit DevScreen(Size design) : designSize(design) {}

    /// Stacks the items in the middle of the screen.
    void addColumn(const std::vector<Item>& items);
    TextItem* addItem(Menu& menu, const Item& item);
    void universallyPosition();
    void appeared() override { universallyPosition(); }

private:
    Size designSize;
};

}  // namespace torvixer
