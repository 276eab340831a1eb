#include "menus/LayoutFaults.h"

#include <fmt/core.h>

#include <algorithm>
#include <span>

#include "core/ui/DesignArea.h"
#include "core/ui/DravoMenuScene.h"
#include "drive/Elements.h"
#include "engine/draw/Label.h"
#include "engine/draw/Sprite.h"
#include "engine/input/Menu.h"
#include "engine/scene/Director.h"

namespace torvixer {
namespace {

/// Boxes are larger than their ink, and positions are rounded. In design units.
constexpr float kSlack = 2.5f;

enum class Kind { Text, Button, Picture };

struct Item {
    Kind kind;
    Element element;
    /// Less the slack all round.
    Rect core;
    bool roams;

    std::string describe() const { return fmt::format("{} \"{}\"", element.node->name(), element.text()); }
};

Rect shrunk(Rect box) {
    const float slack = kSlack * Director::shared().windowSize().height / kDesignSize.height;
    return {box.x + slack, box.y + slack, box.width - 2 * slack, box.height - 2 * slack};
}

bool holds(Rect outer, Rect inner) {
    return outer.contains(inner.origin()) && outer.contains({inner.x + inner.width, inner.y + inner.height});
}

bool meet(Rect a, Rect b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

/// Whether the window's left or right edge runs through the box, more than a point in, for the rounding of
/// positions. A narrow window cuts the design area there; above and below, pictures leave it only by design.
bool isCutAtTheSides(Rect box, Size window) {
    const auto crosses = [&](float edge) { return box.x < edge - 1 && box.x + box.width > edge + 1; };
    return crosses(0) || crosses(window.width);
}

bool isRoaming(const Node& node, const std::vector<std::string>& roaming) {
    const auto namesIt = [&](const std::string& start) { return node.name().starts_with(start); };
    return std::ranges::any_of(roaming, namesIt) || (node.parent() && isRoaming(*node.parent(), roaming));
}

/// What can be seen or pressed, named or not, in drawing order.
void collect(Node& node, const std::vector<std::string>& roaming, std::vector<Item>& items) {
    if (!node.isVisible()) return;
    const bool roams = isRoaming(node, roaming);
    const auto add = [&](Kind kind) { items.push_back({kind, {&node}, shrunk(node.windowBox()), roams}); };
    if (const auto* label = dynamic_cast<Label*>(&node)) {
        if (!label->text().empty() && label->opacity() > 0) add(Kind::Text);
    } else if (dynamic_cast<MenuItem*>(&node)) {
        add(Kind::Button);
    } else if (dynamic_cast<Sprite*>(&node)) {
        add(Kind::Picture);
    }
    for (const auto& child : node.children()) collect(*child, roaming, items);
}

const DravoMenuScene* menuLayoutOf(const Node& node) {
    if (const auto* layout = dynamic_cast<const DravoMenuScene*>(&node)) return layout;
    return node.parent() ? menuLayoutOf(*node.parent()) : nullptr;
}

/// A picture of a menu layout, not the face of a button, that can be seen.
bool isOwnPicture(const Item& picture) {
    const auto& sprite = static_cast<const Sprite&>(*picture.element.node);
    return menuLayoutOf(sprite) && !dynamic_cast<const MenuItem*>(sprite.parent()) && sprite.opacity() > 0;
}

/// Whether the picture is as wide as the design area, like a band that is meant to run edge to edge.
bool isBand(const Item& picture) {
    const float designWidth = kDesignSize.width * menuLayoutOf(*picture.element.node)->scale();
    return picture.element.box().width >= designWidth - 1;
}

/// Whether a picture that is drawn between the first item and the last hides the first.
bool isCovered(std::span<const Item> items) {
    return std::ranges::any_of(items.subspan(1, items.size() - 2), [&](const Item& between) {
        const bool isPanel =
            between.kind == Kind::Picture && !dynamic_cast<MenuItem*>(between.element.node->parent());
        return isPanel && holds(between.element.box(), items.front().core);
    });
}

bool clash(std::span<const Item> items) {
    const Item& lower = items.front();
    const Item& upper = items.back();
    if (upper.roams || lower.kind != upper.kind || !meet(lower.core, upper.core)) return false;
    const bool isShadow = lower.kind == Kind::Text && lower.element.text() == upper.element.text();
    return !isShadow && !isCovered(items);
}

}  // namespace

std::vector<std::string> layoutFaults(const std::vector<std::string>& roaming, float margin) {
    std::vector<Item> items;
    collect(*Director::shared().runningScene(), roaming, items);
    const Size window = Director::shared().windowSize();
    const Rect whole{0, 0, window.width, window.height};
    const Rect inside{margin, margin, window.width - 2 * margin, window.height - 2 * margin};

    std::vector<std::string> faults;
    for (auto item = items.begin(); item != items.end(); ++item) {
        const auto note = [&](const std::string& fault) { faults.push_back(item->describe() + " " + fault); };
        if (item->kind == Kind::Picture) {
            const Rect box = item->element.box();
            if (margin > 0 && !item->roams && isOwnPicture(*item) && isCutAtTheSides(box, window) &&
                !isBand(*item))
                note(fmt::format("is a picture at ({}, {}) {}x{} that the window's edge cuts", box.x, box.y,
                                 box.width, box.height));
            continue;
        }
        if (item->element.text().find("# MISSING #") != std::string::npos) note("has no text in the pack");
        if (item->element.isClipped()) note("does not fit its box");
        if (item->roams) continue;
        if (!holds(whole, item->core)) {
            note("is off the window");
        } else if (margin > 0 && !holds(inside, item->element.box())) {
            note(fmt::format("is nearer than {} points to the window's edge", margin));
        }
        for (auto later = item + 1; later != items.end(); ++later) {
            if (clash({item, later + 1})) note("lies under " + later->describe());
        }
    }
    return faults;
}

}  // namespace torvixer
