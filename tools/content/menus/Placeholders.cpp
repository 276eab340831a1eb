/*
 * Copies a drawing's markup and replaces each placeholder with a colour, a number or a piece of
 * text. fillPlaceholders finds the placeholders, and a Resolver tells from the form of each one
 * what it stands for, reading the element first-hand along with the theme's palette and texts.
 */
#include "content/menus/Placeholders.h"

#include <fmt/core.h>

#include <charconv>
#include <cmath>

#include "content/kit/Plist.h"
#include "content/kit/Svg.h"

namespace torvixer::content {

namespace {

/// Deepens the weaker channels most, so that yellow turns amber rather than muddy.
ColorF darkened(ColorF color) {
    // A full channel drops to 0.78, while 0.5 drops to about 0.32, which is less than two thirds
    // of it.
    const auto deepen = [](float channel) { return 0.78f * std::pow(channel, 1.3f); };
    return {deepen(color.r), deepen(color.g), deepen(color.b)};
}

ColorF lightened(ColorF color) {
    // Moves each channel 32% of the way to 1, so 0 becomes 0.32 and 1 stays.
    const auto lift = [](float channel) { return std::lerp(channel, 1.f, 0.32f); };
    return {lift(color.r), lift(color.g), lift(color.b)};
}

class Resolver {
public:
    Resolver(const Element& shown, Size shownSize) : element(shown), size(shownSize) {}

    std::string resolve(std::string_view what) const {
        // The order matters: a text key may contain a colon or a hyphen, so "@" is tested before
        // either gets a meaning.
        if (what.starts_with('@')) return words(what);
        if (const auto colon = what.find(':'); colon != what.npos) {
            return hexOf(shaded(color(what.substr(0, colon)), what.substr(colon + 1)));
        }
        // A hyphen here is a minus, so a key that contains an operator cannot be reached.
        if (what == "w" || what == "h" || what.find_first_of("+-*/") != what.npos) {
            return fmt::format("{:.6g}", evaluate(what));
        }
        return isColor(what) ? hexOf(color(what)) : words(element.text(what));
    }

private:
    bool isColor(std::string_view key) const {
        const Source& palette = element.theme().palette;
        // A key also counts as a colour if its value, or the key itself when the element lacks it,
        // is in the palette.
        return key.ends_with("color") || palette[element.text(key, key)];
    }

    ColorF color(std::string_view key) const {
        const Source named = element.theme().palette[key];
        // A palette name wins over a key of the element with the same name.
        return named ? named.color() : element.color(key);
    }

    ColorF shaded(ColorF base, std::string_view shade) const {
        if (shade == "dark") return darkened(base);
        if (shade == "light") return lightened(base);
        element.fail(fmt::format("its drawing asks for the unknown shade \"{}\"", shade));
    }

    std::string words(std::string_view text) const {
        // Escaped in both cases, since the result lands inside XML.
        if (!text.starts_with('@')) return escapeXml(std::string(text));
        const Texts& texts = element.theme().texts;
        const auto found = texts.find(std::string(text.substr(1)));
        if (found == texts.end()) element.fail(fmt::format("no text for \"{}\"", text));
        return escapeXml(found->second);
    }

    /// Splits at the last operator of the lowest rank.
    double evaluate(std::string_view term) const {
        // Taking the last operator makes equal ranks work from left to right: 10-3-2 splits into
        // 10-3 and 2, giving 5. With w 100 and radius 8, "w/2-radius" is 50 - 8 = 42. There are no
        // brackets.
        auto at = term.find_last_of("+-");
        if (at == term.npos) at = term.find_last_of("*/");
        if (at == term.npos) return operand(term);
        const double left = evaluate(term.substr(0, at)), right = evaluate(term.substr(at + 1));
        switch (term[at]) {
            case '+': return left + right;
            case '-': return left - right;
            case '*': return left * right;
            default: return left / right;
        }
    }

    double operand(std::string_view name) const {
        if (name == "w") return size.width;
        if (name == "h") return size.height;
        double value = 0;
        // Only a number that uses up the whole name counts; "2x" is looked up as a key.
        if (std::from_chars(name.begin(), name.end(), value).ptr == name.end()) return value;
        if (!element.has(name)) element[name].fail("is missing");
        return element.number(name, 0);
    }

    const Element& element;
    Size size;
};

}  // namespace

std::string fillPlaceholders(const std::string& markup, const Element& element, Size size) {
    const Resolver resolver(element, size);
    std::string filled;
    std::size_t done = 0;
    // The search goes on in the markup, not in the filled text, so braces in an inserted value are
    // not expanded again. In "a{{w}}b", `done` moves to 6, the "b".
    for (auto open = markup.find("{{"); open != markup.npos; open = markup.find("{{", done)) {
        const auto close = markup.find("}}", open);
        if (close == markup.npos) element.fail("its drawing has a \"{{\" that is never closed");
        filled += markup.substr(done, open - done);
        filled += resolver.resolve(markup.substr(open + 2, close - open - 2));
        done = close + 2;
    }
    return filled + markup.substr(done);
}

}  // namespace torvixer::content
