/*
 * Converts between UTF-8 and code points, and shortens UTF-8 text without splitting a character.
 * Decoding and cutting both step through the text with firstCharacter, so they agree on where each
 * character ends. Broken input moves them on by one byte, so their loops end on any text.
 */
#include "engine/io/Utf8.h"

#include <bit>

namespace torvixer::Utf8 {
namespace {

struct Character {
    char32_t code;
    std::size_t bytes;
};

constexpr Character kStrayByte{kReplacementMark, 1};

bool isScalar(char32_t code) {
    return code <= 0x10FFFF && (code < 0xD800 || code > 0xDFFF);
}

std::size_t encodedLength(char32_t code) {
    if (code < 0x80) return 1;
    if (code < 0x800) return 2;
    return code < 0x10000 ? 3 : 4;
}

Character firstCharacter(std::string_view text) {
    const auto lead = static_cast<unsigned char>(text.front());
    // The leading one bits give the sequence length: 0xE2 is 11100010, so three bytes. Exactly one
    // such bit marks a continuation byte, which cannot lead.
    const std::size_t length = std::countl_one(lead);
    if (length == 0) return {lead, 1};
    if (length == 1 || length > 4 || length > text.size()) return kStrayByte;
    char32_t code = lead & (0x7F >> length);
    for (const char byte : text.substr(1, length - 1)) {
        if ((byte & 0xC0) != 0x80) return kStrayByte;
        code = code << 6 | (byte & 0x3F);
    }
    // The length test refuses overlong forms: 0xC0 0x80 decodes to 0, which needs one byte, not
    // two.
    return isScalar(code) && encodedLength(code) == length ? Character{code, length} : kStrayByte;
}

void append(std::string& text, char32_t code) {
    const std::size_t length = encodedLength(code);
    // Only the low byte survives the cast: for three bytes 0xFF00 >> 3 is 0x1FE0, which leaves
    // 0xE0.
    const unsigned lengthBits = length == 1 ? 0 : 0xFF00 >> length;
    text += static_cast<char>(lengthBits | code >> 6 * (length - 1));
    for (std::size_t left = length - 1; left > 0; --left) {
        text += static_cast<char>(0x80 | (code >> 6 * (left - 1) & 0x3F));
    }
}

}  // namespace

std::u32string decode(std::string_view text) {
    std::u32string characters;
    while (!text.empty()) {
        const Character next = firstCharacter(text);
        characters += next.code;
        text.remove_prefix(next.bytes);
    }
    return characters;
}

std::string encode(std::u32string_view characters) {
    std::string text;
    for (const char32_t code : characters) append(text, isScalar(code) ? code : kReplacementMark);
    return text;
}

std::string cut(std::string_view text, std::size_t maxBytes) {
    std::size_t end = 0;
    while (end < text.size()) {
        const std::size_t next = end + firstCharacter(text.substr(end)).bytes;
        if (next > maxBytes) break;
        end = next;
    }
    return std::string(text.substr(0, end));
}

std::string dropLast(std::string_view text) {
    // One byte less than the whole shuts out the last character, however long it is.
    return text.empty() ? std::string() : cut(text, text.size() - 1);
}

}  // namespace torvixer::Utf8
