/*
 * Converts text between the game's UTF-8 and Java's UTF-16, going through whole code points both
 * ways. Outbound, large characters are split into two surrogate units; inbound, the units are
 * copied out of the VM and pairs are joined again before encoding.
 */
#include "core/app/JavaText.h"

#include <vector>

#include "engine/io/Utf8.h"

namespace torvixer {
namespace {

// A character beyond 16 bits is split into a high and a low surrogate of ten bits each.
constexpr char32_t kFirstSplit = 0x10000;
constexpr jchar kHighSurrogate = 0xD800;
constexpr jchar kLowSurrogate = 0xDC00;
constexpr jchar kTenBits = 0x3FF;

bool isSurrogate(char32_t unit, jchar kind) {
    return (unit & ~char32_t{kTenBits}) == kind;
}

}  // namespace

jstring toJava(JNIEnv& env, std::string_view text) {
    std::vector<jchar> units;
    for (const char32_t c : Utf8::decode(text)) {
        // The shift binds tighter than the bitwise or. U+1F600 less 0x10000 is 0xF600, whose upper
        // bits 0x3D give 0xD83D; the low ten bits, 0x200, give 0xDE00.
        if (c >= kFirstSplit) units.push_back(kHighSurrogate | (c - kFirstSplit) >> 10);
        units.push_back(c >= kFirstSplit ? kLowSurrogate | (c & kTenBits) : c);
    }
    return env.NewString(units.data(), static_cast<jsize>(units.size()));
}

std::optional<std::string> fromJava(JNIEnv& env, jstring text) {
    if (!text) return std::nullopt;
    std::vector<jchar> units(env.GetStringLength(text));
    env.GetStringRegion(text, 0, static_cast<jsize>(units.size()), units.data());
    if (env.ExceptionCheck()) return std::nullopt;

    std::u32string characters;
    for (const jchar unit : units) {
        // A surrogate without its partner is kept as a character of its own.
        if (isSurrogate(unit, kLowSurrogate) && !characters.empty() &&
            isSurrogate(characters.back(), kHighSurrogate)) {
            characters.back() = kFirstSplit + ((characters.back() & kTenBits) << 10 | (unit & kTenBits));
        } else {
            characters += static_cast<char32_t>(unit);
        }
    }
    return Utf8::encode(characters);
}

}  // namespace torvixer
