#pragma once

#include <cstddef>
#include <string>
#include <string_view>

/// UTF-8 that may be broken: each byte that belongs to no well-formed sequence counts as one character.
namespace torvixer::Utf8 {

constexpr char32_t kReplacementMark = 0xFFFD;

/// Stray bytes become replacement marks.
std::u32string decode(std::string_view text);
/// Surrogates and values beyond Unicode become replacement marks.
std::string encode(std::u32string_view characters);
/// The longest start of `text` that has at most `maxBytes` and ends between characters.
std::string cut(std::string_view text, std::size_t maxBytes);
std::string dropLast(std::string_view text);

}  // namespace torvixer::Utf8
