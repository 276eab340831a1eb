/*
 * Parses JSON by recursive descent over wide text that ends with 0. The text entry points skip
 * leading space and hand the cursor to Parser, whose methods advance it in place and call one
 * another for nested values. A null pointer means failure and passes up through each enclosing
 * array and object, so a damaged document yields no partial result. The scanning steps for
 * strings, digits and space are static methods of JSONText, which Parser calls back into.
 */
#include "core/data/JSONText.h"

#include <cmath>
#include <optional>

#include "core/data/StringUtil.h"

namespace torvixer {
namespace {

// Bounds the recursion, and with it the stack: 256 nested containers parse, and one more fails.
constexpr int kMaxDepth = 256;

bool isDigit(wchar_t c) {
    return c >= L'0' && c <= L'9';
}

wchar_t lowerCase(wchar_t c) {
    return c >= L'A' && c <= L'Z' ? c + (L'a' - L'A') : c;
}

/// The cursor starts after the backslash.
std::optional<wchar_t> readEscape(const wchar_t*& cursor) {
    // Both tables share their order: "n" is at index 5 in one and the line feed at index 5 in the
    // other. The closing 0 is in neither, so a backslash at the very end fails.
    if (const std::size_t at = JSONText::kEscapeLetters.find(*cursor); at != std::wstring_view::npos) {
        ++cursor;
        return JSONText::kEscaped[at];
    }
    if (*cursor != L'u') return std::nullopt;
    ++cursor;
    wchar_t code = 0;
    // "00e9" gives 14 * 16 + 9 = 233. The closing 0 is no hex digit, so short text ends the loop.
    // Each escape yields one unit; surrogate pairs are not joined.
    for (int digits = 0; digits < 4; ++digits, ++cursor) {
        const std::size_t digit = std::wstring_view(L"0123456789abcdef").find(lowerCase(*cursor));
        if (digit == std::wstring_view::npos) return std::nullopt;
        code = code * 16 + static_cast<wchar_t>(digit);
    }
    return code;
}

/// Stops as soon as the number can no longer change, however large the exponent is.
double shiftDecimalPoint(double number, double exponent) {
    // 1e400 becomes infinite at step 309 and ends the loop there; a tiny number ends it on
    // reaching 0.
    for (int step = 0; step < std::abs(exponent) && number != 0 && std::isfinite(number); ++step) {
        number = exponent < 0 ? number / 10 : number * 10;
    }
    return number;
}

// Holds only a reference to the caller's cursor, so the caller sees how far the parse came.
class Parser {
public:
    explicit Parser(const wchar_t*& cursor) : cursor(cursor) {}

    JSONValuePtr value(int depth) {
        if (*cursor == L'-' || isDigit(*cursor)) return number();
        if (accept(L'"')) return string();
        if (acceptWord(L"true")) return makeJSON(true);
        if (acceptWord(L"false")) return makeJSON(false);
        if (acceptWord(L"null")) return makeJSON();
        // Tested after the scalars, so the deepest permitted container may still hold numbers,
        // strings and words.
        if (depth == kMaxDepth) return nullptr;
        if (accept(L'[')) return array(depth + 1);
        if (accept(L'{')) return object(depth + 1);
        return nullptr;
    }

private:
    bool accept(wchar_t c) {
        if (*cursor != c) return false;
        ++cursor;
        return true;
    }

    bool skipSpace() { return JSONText::SkipWhitespace(&cursor); }
    bool acceptAfterSpace(wchar_t c) { return skipSpace() && accept(c); }

    // Ignores the text's letter case, so "TRUE" passes. The first mismatch ends the comparison, so
    // it never reads beyond the closing 0, and the cursor moves only on a full match.
    bool acceptWord(std::wstring_view word) {
        for (std::size_t i = 0; i < word.size(); ++i) {
            if (lowerCase(cursor[i]) != word[i]) return false;
        }
        cursor += word.size();
        return true;
    }

    JSONValuePtr string() {
        std::wstring text;
        return JSONText::ExtractString(&cursor, text) ? makeJSON(std::move(text)) : nullptr;
    }

    JSONValuePtr number() {
        // The sign is kept apart until the end, because the whole part of "-0.5" is 0 and could
        // not carry it.
        const bool negative = accept(L'-');
        if (!isDigit(*cursor)) return nullptr;
        // A leading 0 stands alone: "012" reads as 0 and leaves "12", which the caller then
        // rejects.
        double size = accept(L'0') ? 0 : JSONText::ParseInt(&cursor);
        if (accept(L'.')) {
            if (!isDigit(*cursor)) return nullptr;
            size += JSONText::ParseDecimal(&cursor);
        }
        if (accept(L'e') || accept(L'E')) {
            // At most one sign is taken. In "2.5e-1" the plus is absent and the minus is accepted,
            // so 2.5 is shifted by -1 to 0.25.
            const bool shrinks = !accept(L'+') && accept(L'-');
            if (!isDigit(*cursor)) return nullptr;
            const double exponent = JSONText::ParseInt(&cursor);
            size = shiftDecimalPoint(size, shrinks ? -exponent : exponent);
        }
        return makeJSON(negative ? -size : size);
    }

    JSONValuePtr array(int depth) {
        JSONArray elements;
        // The empty array is recognised only here. After a comma a value must follow, so "[1,]"
        // fails.
        if (acceptAfterSpace(L']')) return makeJSON(std::move(elements));
        do {
            skipSpace();
            if (!elements.emplace_back(value(depth))) return nullptr;
        } while (acceptAfterSpace(L','));
        // The loop's last test has already skipped the space before the bracket.
        return accept(L']') ? makeJSON(std::move(elements)) : nullptr;
    }

    JSONValuePtr object(int depth) {
        JSONObject members;
        if (acceptAfterSpace(L'}')) return makeJSON(std::move(members));
        do {
            if (!member(members, depth)) return nullptr;
        } while (acceptAfterSpace(L','));
        return accept(L'}') ? makeJSON(std::move(members)) : nullptr;
    }

    bool member(JSONObject& members, int depth) {
        // Fails at the end of the text, so the step below cannot move past the closing 0.
        if (!skipSpace()) return false;
        // Any character may stand for the key's opening quotation mark.
        ++cursor;
        std::wstring key;
        if (!JSONText::ExtractString(&cursor, key) || !acceptAfterSpace(L':')) return false;
        skipSpace();
        // A repeated key overwrites the earlier member, so the last one wins.
        return (members[key] = value(depth)) != nullptr;
    }

    const wchar_t*& cursor;
};

}  // namespace

JSONValuePtr JSONValue::Parse(const wchar_t** cursor) {
    return Parser(*cursor).value(0);
}

JSONValuePtr JSONText::Parse(std::string_view bytes) {
    // The widened text is a temporary that lives until the call returns, which is long enough
    // because values own their content.
    return Parse(StringUtil::widen(bytes).c_str());
}

JSONValuePtr JSONText::Parse(const wchar_t* text) {
    SkipWhitespace(&text);
    JSONValuePtr value = JSONValue::Parse(&text);
    // Text left after the value voids the result: "1 2" gives null, while trailing space is fine.
    return SkipWhitespace(&text) ? nullptr : value;
}

std::wstring JSONText::Stringify(const JSONValue* value) {
    return value ? value->Stringify() : std::wstring();
}

bool JSONText::SkipWhitespace(const wchar_t** cursor) {
    while (**cursor == L' ' || **cursor == L'\t' || **cursor == L'\n' || **cursor == L'\r') ++*cursor;
    return **cursor != 0;
}

bool JSONText::ExtractString(const wchar_t** cursor, std::wstring& out) {
    out.clear();
    // The closing 0 and raw control characters other than a tab end the loop, so an unclosed
    // string or one with a bare line break fails. The cast makes a negative wchar_t count as
    // large.
    while (static_cast<unsigned>(**cursor) >= L' ' || **cursor == L'\t') {
        const wchar_t c = *(*cursor)++;
        if (c == L'"') return true;
        const std::optional<wchar_t> next = c == L'\\' ? readEscape(*cursor) : c;
        if (!next) return false;
        out += *next;
    }
    return false;
}

double JSONText::ParseInt(const wchar_t** cursor) {
    double number = 0;
    // Summing in a double means that long digit runs lose precision instead of overflowing.
    for (; isDigit(**cursor); ++*cursor) number = number * 10 + (**cursor - L'0');
    return number;
}

double JSONText::ParseDecimal(const wchar_t** cursor) {
    double fraction = 0;
    // "25" gives 2 * 0.1 + 5 * 0.01, about 0.25.
    for (double weight = 0.1; isDigit(**cursor); ++*cursor, weight *= 0.1) {
        fraction += (**cursor - L'0') * weight;
    }
    return fraction;
}

}  // namespace torvixer
