/*
 * Builds property lists as trees of values and writes them out as indented XML. Numbers and
 * geometry become text on construction, so `appendTo` has just strings and containers to handle,
 * calling itself for the values inside a container.
 */
#include "content/kit/Plist.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

namespace torvixer::content {

namespace {

std::string decimal(double number) {
    // Adding zero turns -0 into 0.
    return fmt::format("{}", std::round(number * 1e4) / 1e4 + 0.0);
}

std::string pair(float first, float second) {
    return "{" + decimal(first) + "," + decimal(second) + "}";
}

}  // namespace

std::string escapeXml(const std::string& text) {
    std::string escaped;
    // A single pass keeps the inserted ampersands from being escaped again: "<" becomes "&lt;",
    // not "&amp;lt;".
    for (const char letter : text) {
        switch (letter) {
            case '&': escaped += "&amp;"; break;
            case '<': escaped += "&lt;"; break;
            case '>': escaped += "&gt;"; break;
            case '"': escaped += "&quot;"; break;
            default: escaped += letter;
        }
    }
    return escaped;
}

Plist::Plist(double number) : text(decimal(number)) {}

Plist::Plist(Point point) : text(pair(point.x, point.y)) {}

Plist::Plist(Rect rect) : text("{" + pair(rect.x, rect.y) + "," + pair(rect.width, rect.height) + "}") {}

Plist::Plist(Color color) : text(fmt::format("{{{},{},{}}}", color.r, color.g, color.b)) {}

Plist& Plist::set(std::string key, Plist value) {
    // A known key keeps its place and gets the new value. A new key is appended together with its
    // value, so that `keys` and `values` match by index.
    if (const auto known = std::ranges::find(keys, key); known != keys.end()) {
        values[known - keys.begin()] = std::move(value);
        return *this;
    }
    keys.push_back(std::move(key));
    return add(std::move(value));
}

Plist& Plist::add(Plist value) {
    values.push_back(std::move(value));
    return *this;
}

void Plist::appendTo(std::string& xml, std::size_t depth) const {
    const std::string indent(depth, '\t');
    if (kind == Kind::String) {
        xml += fmt::format("{}<string>{}</string>\n", indent, escapeXml(text));
        return;
    }
    const char* tag = kind == Kind::Dict ? "dict" : "array";
    xml += fmt::format("{}<{}>\n", indent, tag);
    for (std::size_t i = 0; i < values.size(); ++i) {
        // A dictionary needs a key for each value, so `at` throws if `add` was called on one
        // directly.
        if (kind == Kind::Dict) xml += fmt::format("{}\t<key>{}</key>\n", indent, escapeXml(keys.at(i)));
        values[i].appendTo(xml, depth + 1);
    }
    xml += fmt::format("{}</{}>\n", indent, tag);
}

std::string Plist::xml() const {
    std::string xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">\n";
    appendTo(xml, 0);
    return xml + "</plist>\n";
}

}  // namespace torvixer::content
