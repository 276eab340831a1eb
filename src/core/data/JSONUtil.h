#pragma once

#include <string>
#include <string_view>

#include "core/data/JSONValue.h"

namespace torvixer {

/// Typed reads of an object's members. One that is missing or of another kind reads as empty, 0 or false.
class JSONUtil {
public:
    static std::string stringValueForKey(std::wstring_view key, const JSONObject& object);
    /// Reads a number, or a string that begins with one, truncating and saturating.
    static int intValueForKey(std::wstring_view key, const JSONObject& object);
    static bool boolValueForKey(std::wstring_view key, const JSONObject& object);
    static JSONArray arrayValueForKey(std::wstring_view key, const JSONObject& object);
    static JSONObject objectValueForKey(std::wstring_view key, const JSONObject& object);
    static void removeValueForKey(std::wstring_view key, JSONObject& object);

    /// A string's bytes or a number's whole part; "[Array]" or "[Object]"; otherwise empty.
    static std::string valueAsString(const JSONValue* value);
};

}  // namespace torvixer
