#pragma once

#include <set>
#include <string>
#include <vector>

#include "content/kit/Source.h"
#include "content/menus/Theme.h"

namespace torvixer::content {

/// One entry of a layout, in one of its repetitions. A key that the entry leaves out comes from its look.
/// It notes which keys were read, so that a misspelt one does not pass unnoticed.
class Element {
public:
    /// The elements that a list of entries stands for, each repeated as it asks.
    static std::vector<Element> listed(const Theme& theme, const Source& entries);
    /// Likewise for entries within this element: they are placed from `origin` and share its repetition.
    std::vector<Element> inner(const Source& entries, Point origin) const;

    Source operator[](std::string_view key) const;
    bool has(std::string_view key) const { return static_cast<bool>((*this)[key]); }
    /// With "%d", "%02d" and "%s" filled in from the repetition.
    std::string text(std::string_view key) const;
    std::string text(std::string_view key, std::string_view fallback) const;
    float number(std::string_view key, float fallback) const;
    /// A name from the palette, or "#rrggbb".
    ColorF color(std::string_view key, ColorF fallback = {}) const;
    /// [width, height], or one number for both.
    Size size(std::string_view key, Size fallback) const;
    /// With the offsets of its repetition and of the groups around it.
    Point position() const { return origin + (*this)["at"].point({}); }
    /// How many repetitions came before this one.
    int repetitionIndex() const { return repetition.index; }

    const Theme& theme() const { return *sharedTheme; }
    void rejectUnreadKeys() const;
    [[noreturn]] void fail(std::string_view message) const { tables.front().fail(message); }

private:
    struct Repetition {
        int index = 0;
        int number = 0;
        std::string word;
    };

    explicit Element(const Theme& theme) : sharedTheme(&theme) {}
    void appendRepetitions(std::vector<Element>& elements) const;
    void adoptLook();

    const Theme* sharedTheme;
    std::vector<Source> tables;  ///< Asked in this order.
    std::size_t ownTableCount = 1;
    Repetition repetition;
    Point origin;
    mutable std::set<std::string, std::less<>> readKeys;
};

}  // namespace torvixer::content
