/*
 * Reads a JSON value's content and writes it back as text. The accessors return a reference to the
 * content, or to a shared empty one when the kind differs. Stringify chooses by kind and recurses
 * through the array and object helpers. String escapes come from the same tables that the parser
 * uses, so the two stay in step.
 */
#include "core/data/JSONValue.h"

#include <fmt/core.h>

#include <cmath>

#include "core/data/JSONText.h"
#include "core/data/StringUtil.h"

namespace torvixer {
namespace {

// The fallback is static, so the returned reference stays valid: "" for a string, 0 for a number,
// false for a boolean.
template <class T, class Variant>
const T& contentOrEmpty(const Variant& value) {
    static const T empty{};
    const T* content = std::get_if<T>(&value);
    return content ? *content : empty;
}

std::string numberText(double number) {
    // Below this a double holds every whole number exactly.
    constexpr double kExactLimit = 0x1p53;
    // JSON has no notation for infinity or NaN.
    if (!std::isfinite(number)) return "null";
    // Whole numbers are printed in full: 1234567 stays "1234567", where the general format, with
    // six significant digits, gives "1.23457e+06". Fractions do get rounded that way.
    if (std::abs(number) < kExactLimit && number == std::trunc(number)) return fmt::format("{:.0f}", number);
    return fmt::format("{:g}", number);
}

std::wstring arrayText(const JSONArray& elements) {
    std::wstring text = L"[";
    for (const JSONValuePtr& element : elements) {
        // Any text beyond the opening bracket means that an element came before, since even an
        // empty string writes its two quotation marks.
        if (text.size() > 1) text += L',';
        text += element ? element->Stringify() : L"null";
    }
    return text + L']';
}

std::wstring objectText(const JSONObject& members) {
    std::wstring text = L"{";
    for (const auto& [key, member] : members) {
        if (text.size() > 1) text += L',';
        // Keys are escaped like any other string, and a null pointer is written as a JSON null.
        text += JSONValue::StringifyString(key) + L':' + (member ? member->Stringify() : L"null");
    }
    return text + L'}';
}

}  // namespace

// Each byte becomes one wide character, so "é" in UTF-8 takes up two.
JSONValue::JSONValue(std::string_view bytes) : value(StringUtil::widen(bytes)) {}

const std::wstring& JSONValue::AsString() const {
    return contentOrEmpty<std::wstring>(value);
}

bool JSONValue::AsBool() const {
    return contentOrEmpty<bool>(value);
}

double JSONValue::AsNumber() const {
    return contentOrEmpty<double>(value);
}

const JSONArray& JSONValue::AsArray() const {
    return contentOrEmpty<JSONArray>(value);
}

const JSONObject& JSONValue::AsObject() const {
    return contentOrEmpty<JSONObject>(value);
}

std::wstring JSONValue::Stringify() const {
    switch (kind()) {
        case JSONKind::String: return StringifyString(AsString());
        case JSONKind::Bool: return AsBool() ? L"true" : L"false";
        case JSONKind::Number: return StringUtil::widen(numberText(AsNumber()));
        case JSONKind::Array: return arrayText(AsArray());
        case JSONKind::Object: return objectText(AsObject());
        case JSONKind::Null: break;
    }
    return L"null";
}

std::wstring JSONValue::StringifyString(std::wstring_view text) {
    std::wstring quoted = L"\"";
    for (const wchar_t c : text) {
        // The index found among the characters picks the letter at the same place. A slash is in
        // the table too, so "a/b" is written as "a\/b".
        if (const std::size_t at = JSONText::kEscaped.find(c); at != std::wstring_view::npos) {
            quoted += {L'\\', JSONText::kEscapeLetters[at]};
        } else if (static_cast<unsigned>(c) < L' ') {
            quoted += StringUtil::widen(fmt::format("\\u{:04X}", static_cast<unsigned>(c)));
        } else {
            quoted += c;
        }
    }
    return quoted + L'"';
}

}  // namespace torvixer
