/*
 * Takes a script line apart from the left, shortening a view of it with each argument. Blanks are
 * stripped after each word, so an empty view means that no argument is left. The text is not
 * copied and must outlive the object.
 */
#include "drive/Arguments.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <utility>

#include "drive/Driver.h"

namespace torvixer {
namespace {

std::string_view withoutLeadingBlanks(std::string_view text) {
    // A text of blanks alone finds nothing, and the minimum turns that into an empty result.
    return text.substr(std::min(text.find_first_not_of(" \t"), text.size()));
}

template <class Number>
Number numberOf(const std::string& text) {
    Number number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // The whole word must be used up, so "12x" fails, as does "1.5" for an integer. "inf" and
    // "nan" do parse, hence the last test.
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(number)) {
        throw Driver::Failure("expected a number, not " + text);
    }
    return number;
}

}  // namespace

Arguments::Arguments(std::string_view line) : rest_(withoutLeadingBlanks(line)) {
    if (rest_.ends_with('\r')) rest_.remove_suffix(1);
}

std::string Arguments::word() {
    if (empty()) throw Driver::Failure("an argument is missing");
    const std::string_view first = rest_.substr(0, rest_.find_first_of(" \t"));
    rest_ = withoutLeadingBlanks(rest_.substr(first.size()));
    return std::string(first);
}

std::string Arguments::rest() {
    // Emptying the view marks everything as taken.
    return std::string(std::exchange(rest_, {}));
}

double Arguments::number() {
    return numberOf<double>(word());
}

int Arguments::count() {
    const int number = numberOf<int>(word());
    if (number < 0) throw Driver::Failure("expected a number that is not negative");
    return number;
}

int Arguments::choice(std::initializer_list<std::string_view> choices) {
    const auto* found = std::find(choices.begin(), choices.end(), word());
    if (found == choices.end()) throw Driver::Failure(fmt::format("expected {}", fmt::join(choices, " or ")));
    return static_cast<int>(found - choices.begin());
}

}  // namespace torvixer
