/*
 * Reads members of parsed objects without making callers test for absence or kind. The typed
 * getters look a member up through one helper, which substitutes a shared null value, and rely on
 * JSONValue's accessors to give empty content for a kind that does not match.
 */
#include "core/data/JSONUtil.h"

#include "core/data/NumberUtil.h"
#include "core/data/StringUtil.h"
#include "engine/io/Notation.h"

namespace torvixer {
namespace {

// A key that holds a null pointer counts as missing. The reference is either to the object's own
// member, and lasts as long as that does, or to the static null.
const JSONValue& memberOrNull(std::wstring_view key, const JSONObject& object) {
    static const JSONValue null;
    const auto found = object.find(key);
    return found != object.end() && found->second ? *found->second : null;
}

}  // namespace

std::string JSONUtil::stringValueForKey(std::wstring_view key, const JSONObject& object) {
    return StringUtil::ws2s(memberOrNull(key, object).AsString());
}

int JSONUtil::intValueForKey(std::wstring_view key, const JSONObject& object) {
    const JSONValue& member = memberOrNull(key, object);
    // Servers may send numbers as text, so "12" and 12 both read as 12.
    if (member.IsString()) return parseInt(StringUtil::narrow(member.AsString()));
    return NumberUtil::toInt(member.AsNumber());
}

bool JSONUtil::boolValueForKey(std::wstring_view key, const JSONObject& object) {
    return memberOrNull(key, object).AsBool();
}

JSONArray JSONUtil::arrayValueForKey(std::wstring_view key, const JSONObject& object) {
    // Returns a copy of the container, so changing the result leaves the object's own array alone.
    return memberOrNull(key, object).AsArray();
}

JSONObject JSONUtil::objectValueForKey(std::wstring_view key, const JSONObject& object) {
    return memberOrNull(key, object).AsObject();
}

void JSONUtil::removeValueForKey(std::wstring_view key, JSONObject& object) {
    if (const auto found = object.find(key); found != object.end()) object.erase(found);
}

std::string JSONUtil::valueAsString(const JSONValue* value) {
    // A null pointer is treated like a JSON null and gives empty text, as do booleans. The number
    // 3.9 gives "3".
    switch (value ? value->kind() : JSONKind::Null) {
        case JSONKind::Number: return std::to_string(NumberUtil::toInt(value->AsNumber()));
        case JSONKind::String: return StringUtil::narrow(value->AsString());
        case JSONKind::Array: return "[Array]";
        case JSONKind::Object: return "[Object]";
        default: return {};
    }
}

}  // namespace torvixer
