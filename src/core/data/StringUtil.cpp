/*
 * Converts between byte strings and wide strings one character at a time, changes ASCII case and
 * fills text placeholders. ws2s cuts its input first and then hands it to narrow.
 */
#include "core/data/StringUtil.h"

#include <algorithm>

namespace torvixer {

std::string StringUtil::toUpperCase(std::string text) {
    for (char& c : text) {
        if (c >= 'a' && c <= 'z') c += 'A' - 'a';
    }
    return text;
}

std::string StringUtil::toLowerCase(std::string text) {
    for (char& c : text) {
        if (c >= 'A' && c <= 'Z') c += 'a' - 'A';
    }
    return text;
}

std::wstring StringUtil::widen(std::string_view bytes) {
    std::wstring text(bytes.size(), L'\0');
    // Taking the byte as unsigned keeps 0xE9 at 233; a signed char would widen to a negative or
    // huge character.
    std::ranges::transform(bytes, text.begin(), [](unsigned char byte) { return wchar_t{byte}; });
    return text;
}

std::string StringUtil::narrow(std::wstring_view text) {
    std::string bytes(text.size(), '\0');
    std::ranges::transform(text, bytes.begin(), [](wchar_t c) { return static_cast<char>(c); });
    return bytes;
}

std::string StringUtil::ws2s(std::wstring_view text) {
    constexpr std::size_t kMaxBytes = 8191;
    text = text.substr(0, kMaxBytes);
    // The unsigned cast makes a negative wchar_t count as too wide as well.
    const auto tooWide = std::ranges::find_if(text, [](wchar_t c) { return static_cast<unsigned>(c) > 255; });
    return narrow({text.begin(), tooWide});
}

std::string StringUtil::fillPlaceholder(std::string text, std::string_view value) {
    // At most one placeholder is filled, and the inserted value is not searched again.
    for (const std::string_view placeholder : {"[X]", "[x]"}) {
        const std::size_t at = text.find(placeholder);
        if (at == std::string::npos) continue;
        text.replace(at, placeholder.size(), value);
        break;
    }
    return text;
}

}  // namespace torvixer
