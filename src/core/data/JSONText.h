#pragma once

#include <string>
#include <string_view>

#include "core/data/JSONValue.h"

namespace torvixer {

/// Whole JSON documents to values and back, and the parser's scanning steps. A cursor points into text
/// that ends with 0.
class JSONText {
public:
    /// The characters that have a short escape, and the letter of each.
    static constexpr std::wstring_view kEscaped = L"\"\\/\b\f\n\r\t";
    static constexpr std::wstring_view kEscapeLetters = L"\"\\/bfnrt";

    /// Null unless the text is exactly one value. Bytes are widened one by one.
    static JSONValuePtr Parse(std::string_view bytes);
    static JSONValuePtr Parse(const wchar_t* text);
    /// Empty for a null pointer.
    static std::wstring Stringify(const JSONValue* value);

    /// Whether any text is left afterwards.
    static bool SkipWhitespace(const wchar_t** cursor);
    /// The cursor starts after the opening quotation mark and ends after the closing one.
    static bool ExtractString(const wchar_t** cursor, std::wstring& out);
    static double ParseInt(const wchar_t** cursor);
    /// Reads the digits after a decimal point as a fraction.
    static double ParseDecimal(const wchar_t** cursor);
};

}  // namespace torvixer
