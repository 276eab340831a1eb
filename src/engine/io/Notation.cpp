/*
 * Reads numbers, points, rectangles and colours from text through std::from_chars, which ignores
 * the locale. numberStart first removes what from_chars would refuse, and split breaks a braced
 * list into flat pieces, so nested braces need no parser. Pieces beyond the expected count are
 * ignored, and missing ones stay 0.
 */
#include "engine/io/Notation.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>

namespace torvixer {
namespace {

constexpr std::string_view kListSeparators = "{}, \t\r\n";

/// Drops the white space and the plus sign that `from_chars` would refuse.
std::string_view numberStart(std::string_view text) {
    text.remove_prefix(std::min(text.find_first_not_of(" \t\n\v\f\r"), text.size()));
    // "+-5" keeps its plus, so from_chars refuses it and the result is 0, not -5.
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    return text;
}

template <class Integer>
Integer parseInteger(std::string_view text) {
    using Limits = std::numeric_limits<Integer>;
    text = numberStart(text);
    Integer value = 0;
    if (std::from_chars(text.data(), text.data() + text.size(), value).ec == std::errc::result_out_of_range) {
        // from_chars leaves `value` at 0 on overflow, so the sign picks the limit: as int,
        // "3000000000" gives 2147483647.
        return text.starts_with('-') ? Limits::min() : Limits::max();
    }
    return value;
}

template <std::size_t count>
std::array<float, count> parseList(std::string_view text) {
    const std::vector<std::string_view> pieces = split(text, kListSeparators);
    std::array<float, count> numbers{};
    for (std::size_t i = 0; i < std::min(count, pieces.size()); ++i) numbers[i] = parseFloat(pieces[i]);
    return numbers;
}

std::uint8_t channel(float value) {
    // Clamped first, since converting a float outside the target's range is undefined; fractions
    // are cut, so 254.9 gives 254.
    return static_cast<std::uint8_t>(std::clamp(value, 0.f, 255.f));
}

}  // namespace

float parseFloat(std::string_view text) {
    text = numberStart(text);
    float value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    // Catches "inf" and "nan", which from_chars accepts; "1e999" is out of range and has left the
    // 0.
    return std::isfinite(value) ? value : 0;
}

std::int64_t parseInt64(std::string_view text) {
    return parseInteger<std::int64_t>(text);
}

int parseInt(std::string_view text) {
    return parseInteger<int>(text);
}

Point parsePoint(std::string_view text) {
    const auto [x, y] = parseList<2>(text);
    return {x, y};
}

Rect parseRect(std::string_view text) {
    const auto [x, y, width, height] = parseList<4>(text);
    return {x, y, width, height};
}

Color parseColor(std::string_view text) {
    const auto [red, green, blue] = parseList<3>(text);
    return {channel(red), channel(green), channel(blue)};
}

bool holdsNonFiniteNumber(std::string_view text) {
    return std::ranges::any_of(split(text, kListSeparators), [](std::string_view piece) {
        piece = numberStart(piece);
        double value = 0;
        const std::errc error = std::from_chars(piece.data(), piece.data() + piece.size(), value).ec;
        // The negated test also catches nan, for which <= is false. 1e39 fits a double, but lies
        // above the largest float.
        return error == std::errc::result_out_of_range ||
               !(std::abs(value) <= std::numeric_limits<float>::max());
    });
}

std::vector<std::string_view> split(std::string_view text, std::string_view separators) {
    std::vector<std::string_view> pieces;
    // In "{1,2}" the brace at 0 gives no piece, then come "1" and "2"; after the last piece
    // `start` reaches or passes the end.
    for (std::size_t start = 0; start < text.size();) {
        const std::size_t end = std::min(text.find_first_of(separators, start), text.size());
        if (end > start) pieces.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return pieces;
}

}  // namespace torvixer
