/*
 * Walks the node tree of the running scene and reads facts off the nodes found there. The search
 * by name filters a full walk, and each search starts again from the scene, so nothing is cached.
 * An Element only points at its node, and dynamic casts work out its kind and text when asked.
 */
#include "drive/Elements.h"

#include "engine/draw/BitmapLabel.h"
#include "engine/draw/Label.h"
#include "engine/input/Menu.h"
#include "engine/scene/Director.h"

namespace torvixer {
namespace {

// An unnamed node is left out but its children are still visited, so a named button inside an
// unnamed layer is found.
void collect(Node& node, std::vector<Element>& found) {
    if (!node.name().empty()) found.push_back({&node});
    for (const auto& child : node.children()) collect(*child, found);
}

}  // namespace

std::vector<Element> Element::all() {
    std::vector<Element> found;
    if (Scene* scene = Director::shared().runningScene()) collect(*scene, found);
    return found;
}

std::optional<Element> Element::find(std::string_view name) {
    std::optional<Element> last;
    for (const Element& element : all()) {
        // Overwrites an earlier match instead of stopping, because the last match is the one
        // wanted.
        if (element.node->name() == name) last = element;
    }
    return last;
}

std::string Element::kind() const {
    if (dynamic_cast<MenuItem*>(node)) return "button";
    // Whatever is neither a button nor a label counts as a sprite, plain containers included.
    return dynamic_cast<Label*>(node) || dynamic_cast<BitmapLabel*>(node) ? "text" : "sprite";
}

bool Element::isEnabled() const {
    const auto* item = dynamic_cast<MenuItem*>(node);
    return !item || item->isEnabled();
}

std::string Element::text() const {
    if (const auto* label = dynamic_cast<Label*>(node)) return label->text();
    if (const auto* label = dynamic_cast<BitmapLabel*>(node)) return label->text();
    if (const auto* item = dynamic_cast<TextItem*>(node)) return item->text();
    return {};
}

bool Element::isClipped() const {
    const auto* label = dynamic_cast<Label*>(node);
    return label && label->isClipped();
}

JSONValuePtr Element::toJSON() const {
    const Rect rect = box();
    return makeJSON(JSONObject{
        {L"name", makeJSON(node->name())},
        {L"kind", makeJSON(kind())},
        {L"visible", makeJSON(isVisible())},
        {L"enabled", makeJSON(isEnabled())},
        {L"box", makeJSON(JSONArray{makeJSON(rect.x), makeJSON(rect.y), makeJSON(rect.width),
                                    makeJSON(rect.height)})},
        {L"text", makeJSON(text())},
        {L"clipped", makeJSON(isClipped())},
    });
}

}  // namespace torvixer
