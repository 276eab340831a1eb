#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/data/JSONValue.h"
#include "engine/scene/Node.h"

namespace torvixer {

/// A named node of the running scene, as a script sees it. Valid until the next frame or touch.
struct Element {
    Node* node;

    /// In drawing order.
    static std::vector<Element> all();
    /// Of several with one name, the one drawn last.
    static std::optional<Element> find(std::string_view name);

    /// "button", "sprite" or "text".
    std::string kind() const;
    bool isVisible() const { return node->isShown(); }
    bool isEnabled() const;
    Rect box() const { return node->windowBox(); }
    std::string text() const;
    bool isClipped() const;

    JSONValuePtr toJSON() const;
};

}  // namespace torvixer
