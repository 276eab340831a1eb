#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace torvixer {

class JSONValue;

using JSONValuePtr = std::shared_ptr<const JSONValue>;
using JSONArray = std::vector<JSONValuePtr>;
using JSONObject = std::map<std::wstring, JSONValuePtr, std::less<>>;

enum class JSONKind { Null, String, Bool, Number, Array, Object };

/// One JSON value. It never changes once made, so containers share it and a copy of a member stays valid on
/// any thread. To edit an object, copy its members, change the copy and make a new value of it.
class JSONValue {
public:
    JSONValue() = default;
    explicit JSONValue(const wchar_t* text) : value(std::wstring(text)) {}
    explicit JSONValue(std::wstring text) : value(std::move(text)) {}
    /// Bytes are widened one by one.
    explicit JSONValue(std::string_view bytes);
    explicit JSONValue(const char* bytes) : JSONValue(std::string_view(bytes)) {}
    explicit JSONValue(bool flag) : value(flag) {}
    explicit JSONValue(double number) : value(number) {}
    explicit JSONValue(int number) : value(static_cast<double>(number)) {}
    explicit JSONValue(JSONArray elements) : value(std::move(elements)) {}
    explicit JSONValue(JSONObject members) : value(std::move(members)) {}

    JSONKind kind() const { return static_cast<JSONKind>(value.index()); }
    bool IsNull() const { return kind() == JSONKind::Null; }
    bool IsString() const { return kind() == JSONKind::String; }
    bool IsBool() const { return kind() == JSONKind::Bool; }
    bool IsNumber() const { return kind() == JSONKind::Number; }
    bool IsArray() const { return kind() == JSONKind::Array; }
    bool IsObject() const { return kind() == JSONKind::Object; }

    /// A value of another kind reads as empty, false or 0.
    const std::wstring& AsString() const;
    bool AsBool() const;
    double AsNumber() const;
    const JSONArray& AsArray() const;
    const JSONObject& AsObject() const;

    /// Compact text, with an object's members in key order.
    std::wstring Stringify() const;
    static std::wstring StringifyString(std::wstring_view text);

    /// Reads one value and moves the cursor past it. Null for malformed text or more than 256 levels.
    static JSONValuePtr Parse(const wchar_t** cursor);

private:
    /// In the order of JSONKind.
    std::variant<std::monostate, std::wstring, bool, double, JSONArray, JSONObject> value;
};

/// `record[L"credits"] = makeJSON(250);`
template <class... Content>
JSONValuePtr makeJSON(Content&&... content) {
    return std::make_shared<const JSONValue>(std::forward<Content>(content)...);
}

}  // namespace torvixer
