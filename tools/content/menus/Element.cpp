/*
 * Turns layout entries into elements, one for each repetition, and looks up their values. A lookup
 * asks the element's tables in order: its item of "each" if that is a table, then the entry, then
 * the look. Lookups also note the key in readKeys, which rejectUnreadKeys compares with the entry,
 * so it must be called after the element has been used.
 */
#include "content/menus/Element.h"

#include <fmt/core.h>

#include <algorithm>
#include <span>

namespace torvixer::content {

namespace {

void replaceAll(std::string& text, std::string_view mark, const std::string& value) {
    for (auto at = text.find(mark); at != text.npos; at = text.find(mark, at + value.size())) {
        text.replace(at, mark.size(), value);
    }
}

}  // namespace

std::vector<Element> Element::listed(const Theme& theme, const Source& entries) {
    return Element(theme).inner(entries, {});
}

std::vector<Element> Element::inner(const Source& entries, Point innerOrigin) const {
    std::vector<Element> elements;
    for (const Source& entry : entries.items()) {
        Element element(theme());
        element.tables = {entry};
        // An inner entry that does not repeat keeps the number and word of the element around it.
        element.repetition = repetition;
        element.origin = innerOrigin;
        element.appendRepetitions(elements);
    }
    return elements;
}

void Element::appendRepetitions(std::vector<Element>& elements) const {
    const Element& self = *this;
    const Source each = self["each"];
    // "first", "columns" and "step" are read only for an entry that repeats, so in another one
    // they stay unread and can be rejected. Likewise "repeat" beside "each".
    const bool repeats = each || has("repeat");
    const int count = each ? static_cast<int>(each.items().size()) : self["repeat"].integer(1);
    const int first = repeats ? self["first"].integer(1) : 0;
    const int columns = repeats ? self["columns"].integer(0) : 0;
    const Point step = repeats ? self["step"].point({}) : Point{};

    for (int index = 0; index < count; ++index) {
        // The copy takes along the keys read so far, so those that steer the repetition count as
        // read in each element.
        Element copy = self;
        if (repeats) copy.repetition = {index, first + index, repetition.word};
        const Source own = each.at(index);
        if (own.isTable()) {
            // In front of the entry, so that the item's values win over it. It is counted as an
            // own table, so its keys are checked as well.
            copy.tables.insert(copy.tables.begin(), own);
            ++copy.ownTableCount;
        } else if (own) {
            copy.repetition.word = own.text();
        }
        // With 3 columns, index 4 stands at column 1, row 1. Without columns both grow together,
        // so a step of [10, 5] puts index 2 at 20, 10.
        const int column = columns > 0 ? index % columns : index;
        const int row = columns > 0 ? index / columns : index;
        copy.origin += {step.x * column, step.y * row};
        copy.adoptLook();
        elements.push_back(std::move(copy));
    }
}

void Element::adoptLook() {
    const std::string name = text("look", has("button") ? "button" : has("text") ? "body" : "");
    if (name.empty()) return;
    if (!theme().looks[name]) fail(fmt::format("the theme has no look \"{}\"", name));
    // Last in the order, so it only fills gaps, and outside ownTableCount, so a look may hold keys
    // that this element never reads.
    tables.push_back(theme().looks[name]);
}

Source Element::operator[](std::string_view key) const {
    readKeys.emplace(key);
    for (const Source& table : tables) {
        if (Source value = table[key]) return value;
    }
    return tables.front()[key];
}

std::string Element::text(std::string_view key) const {
    const Source source = (*this)[key];
    if (source.isNumber()) return fmt::format("{}", source.number());
    std::string value = source.text();
    replaceAll(value, "%d", std::to_string(repetition.number));
    replaceAll(value, "%02d", fmt::format("{:02}", repetition.number));
    // The word goes in last, so a "%d" within it is left alone.
    replaceAll(value, "%s", repetition.word);
    return value;
}

std::string Element::text(std::string_view key, std::string_view fallback) const {
    return has(key) ? text(key) : std::string(fallback);
}

float Element::number(std::string_view key, float fallback) const {
    const Source source = (*this)[key];
    // Only a text of exactly "%d" stands for the repetition's number here.
    if (source.isText() && source.text() == "%d") return static_cast<float>(repetition.number);
    return static_cast<float>(source.number(fallback));
}

ColorF Element::color(std::string_view key, ColorF fallback) const {
    if (!has(key)) return fallback;
    const std::string name = text(key);
    if (name.starts_with('#')) return (*this)[key].color();
    if (!theme().palette[name]) (*this)[key].fail(fmt::format("the palette has no \"{}\"", name));
    return theme().palette[name].color();
}

Size Element::size(std::string_view key, Size fallback) const {
    const Source source = (*this)[key];
    if (!source) return fallback;
    if (source.isNumber()) return {number(key, 0), number(key, 0)};
    return {source.point().x, source.point().y};
}

void Element::rejectUnreadKeys() const {
    // The item's table, if there is one, and the entry come first in `tables`; the look after them
    // is left out.
    for (const Source& table : std::span(tables).first(ownTableCount)) {
        for (const auto& [key, value] : table.entries()) {
            if (!readKeys.contains(key)) value.fail("means nothing here");
        }
    }
}

}  // namespace torvixer::content
