#pragma once

#include <string>
#include <vector>

#include "engine/scene/Geometry.h"

namespace torvixer::content {

/// A value of a property list: a dictionary, an array or a string. Numbers, points, rectangles and colours
/// turn into their strings; keys stay in the order they were set.
class Plist {
public:
    static Plist dict() { return Plist(Kind::Dict); }
    static Plist array() { return Plist(Kind::Array); }
    Plist(std::string value) : text(std::move(value)) {}
    Plist(const char* value) : text(value) {}
    /// Rounded to four decimals.
    Plist(double number);
    Plist(int number) : Plist(static_cast<double>(number)) {}
    Plist(Point point);
    Plist(Size size) : Plist(Point{size.width, size.height}) {}
    Plist(Rect rect);
    Plist(Color color);

    Plist& set(std::string key, Plist value);
    Plist& add(Plist value);
    /// The whole document, with this value as its root.
    std::string xml() const;

private:
    enum class Kind { String, Array, Dict };
    explicit Plist(Kind container) : kind(container) {}
    void appendTo(std::string& xml, std::size_t depth) const;

    Kind kind = Kind::String;
    std::string text;
    std::vector<std::string> keys;
    std::vector<Plist> values;
};

/// Makes `text` safe between XML tags and in attributes.
std::string escapeXml(const std::string& text);

}  // namespace torvixer::content
