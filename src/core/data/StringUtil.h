#pragma once

#include <string>
#include <string_view>

namespace torvixer {

/// Byte-string conversions that give the same answer under every locale.
class StringUtil {
public:
    /// Only ASCII letters change.
    static std::string toUpperCase(std::string text);
    static std::string toLowerCase(std::string text);

    /// One wide character per byte, so UTF-8 passes through JSON untouched.
    static std::wstring widen(std::string_view bytes);
    /// The low byte of every character: undoes widen, at any length.
    static std::string narrow(std::wstring_view text);
    /// Like narrow, but stops before the first character above 255 and after 8191 bytes.
    static std::string ws2s(std::wstring_view text);

    /// Puts `value` in place of the first "[X]" or, without one, of the first "[x]".
    static std::string fillPlaceholder(std::string text, std::string_view value);
};

}  // namespace torvixer
