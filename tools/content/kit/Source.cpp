/*
 * Reads TOML with errors that name the file, line and key. Each lookup makes a new `Source` with a
 * longer key path, and a missing value is still a `Source`, so lookups can be chained and the
 * fallback or the complaint comes when the value is read. The readers go through `valueAs` or the
 * list functions, and errors past parsing end in `fail`.
 */
#include "content/kit/Source.h"

#include <fmt/core.h>
#include <toml++/toml.h>

#include <algorithm>
#include <charconv>

#include "content/kit/Files.h"

namespace torvixer::content {

struct Source::Place {
    // Shared by the places below, so that `node`, a reference into the document, stays valid.
    std::shared_ptr<const toml::table> document;
    /// For an absent value, the nearest one above it.
    const toml::node& node;
    // The path from the root, such as "levels[2].name"; empty for the root itself.
    std::string key;

    std::shared_ptr<const Place> child(const toml::node& value, std::string childKey) const {
        return std::make_shared<Place>(Place{document, value, std::move(childKey)});
    }
};

Source Source::load(const std::string& path) {
    try {
        // The path is given to the parser as well because `fail` later takes the file name from
        // the document.
        const auto document = std::make_shared<toml::table>(toml::parse(readFile(path), path));
        return {std::make_shared<Place>(Place{document, *document, ""}), true};
    } catch (const toml::parse_error& error) {
        throw std::runtime_error(
            fmt::format("{}:{}: {}", path, error.source().begin.line, error.description()));
    }
}

Source Source::operator[](std::string_view key) const {
    if (present && !isTable()) fail("expected a table");
    // A key below an absent value is absent too, and keeps the line of the nearest value that
    // exists.
    const toml::node* value = present ? place->node.as_table()->get(key) : nullptr;
    const std::string path = fmt::format("{}{}{}", place->key, place->key.empty() ? "" : ".", key);
    return {place->child(value ? *value : place->node, path), value != nullptr};
}

Source Source::at(std::size_t index) const {
    if (present && !isList()) fail("expected a list");
    const toml::node* value = present ? place->node.as_array()->get(index) : nullptr;
    return {place->child(value ? *value : place->node, fmt::format("{}[{}]", place->key, index)),
            value != nullptr};
}

bool Source::isText() const {
    return present && place->node.is_string();
}

bool Source::isNumber() const {
    return present && place->node.is_number();
}

bool Source::isList() const {
    return present && place->node.is_array();
}

bool Source::isTable() const {
    return present && place->node.is_table();
}

template <typename Value>
Value Source::valueAs(std::string_view kind) const {
    if (!present) fail("is missing");
    // An exact match refuses conversions, so 3.5 does not pass as a whole number nor "3" as a
    // number.
    const auto value = place->node.value_exact<Value>();
    if (!value) fail(fmt::format("expected {}", kind));
    return *value;
}

std::string Source::text() const {
    return valueAs<std::string>("a text");
}

double Source::number() const {
    // An exact double would refuse 3, so whole numbers take their own way. An absent value goes to
    // `valueAs`, which reports it.
    return present && place->node.is_integer() ? integer() : valueAs<double>("a number");
}

int Source::integer() const {
    return static_cast<int>(valueAs<std::int64_t>("a whole number"));
}

bool Source::flag() const {
    return valueAs<bool>("true or false");
}

Point Source::point() const {
    // An absent point gives no numbers and so fails with the message below.
    const auto values = numbers();
    if (values.size() != 2) fail("expected [x, y]");
    return {static_cast<float>(values[0]), static_cast<float>(values[1])};
}

ColorF Source::color() const {
    std::string digits = text();
    if (digits.size() == 7) digits += "ff";
    std::uint32_t rgba = 0;
    const char* end = digits.data() + digits.size();
    // The length is tested first, so shorter texts are not indexed. Parsing has to reach the end,
    // which rules out other letters. "#ff8800" becomes 0xff8800ff, that is 1, 0.533, 0 and an
    // alpha of 1.
    if (digits.size() != 9 || digits[0] != '#' || std::from_chars(&digits[1], end, rgba, 16).ptr != end) {
        fail("expected a colour such as \"#ff8800\"");
    }
    const auto channel = [&](int shift) { return static_cast<float>(rgba >> shift & 0xff) / 255; };
    return {channel(24), channel(16), channel(8), channel(0)};
}

// `at` gives an absent value past the end, which stops the loop; an absent list stops it at once.
std::vector<Source> Source::items() const {
    std::vector<Source> values;
    while (Source value = at(values.size())) values.push_back(std::move(value));
    return values;
}

std::vector<double> Source::numbers() const {
    std::vector<double> values;
    for (const Source& item : items()) values.push_back(item.number());
    return values;
}

std::vector<std::string> Source::texts() const {
    std::vector<std::string> values;
    for (const Source& item : items()) values.push_back(item.text());
    return values;
}

std::vector<std::pair<std::string, Source>> Source::entries() const {
    if (!present) return {};
    if (!isTable()) fail("expected a table");
    std::vector<std::pair<std::string, Source>> pairs;
    for (const auto& [key, value] : *place->node.as_table())
        pairs.emplace_back(key.str(), (*this)[key.str()]);
    // The parser's table is ordered by key, so the order of the file is restored from the source
    // positions.
    std::ranges::stable_sort(pairs, [](const auto& a, const auto& b) {
        return a.second.place->node.source().begin < b.second.place->node.source().begin;
    });
    return pairs;
}

void Source::allowOnly(std::initializer_list<std::string_view> keys) const {
    for (const auto& [key, value] : entries()) {
        // Failing on the value rather than the table reports the line of the unknown key.
        if (std::ranges::find(keys, key) == keys.end()) value.fail("unknown key");
    }
}

void Source::fail(std::string_view message) const {
    throw std::runtime_error(fmt::format("{}:{}: {}{}{}", *place->document->source().path,
                                         place->node.source().begin.line, place->key,
                                         place->key.empty() ? "" : ": ", message));
}

}  // namespace torvixer::content
