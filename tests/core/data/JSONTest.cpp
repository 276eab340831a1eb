/*
 * Feeds JSON text through the parser and checks it by writing it out again, by the null pointer
 * that a refused text gives, and by typed reads from the parsed object. The reads do not fail on a
 * wrong type or a missing key but give a neutral value.
 */
#include <gtest/gtest.h>

#include <climits>

#include "core/data/JSONText.h"
#include "core/data/JSONUtil.h"
#include "core/data/StringUtil.h"

namespace torvixer {
namespace {

std::string rewritten(std::string_view text) {
    return StringUtil::narrow(JSONText::Stringify(JSONText::Parse(text).get()));
}

// A repeated key keeps its last value, and a key may open with a single quote. Fractions are cut
// to six significant digits, while whole numbers such as 1234567 are written in full up to a limit
// below 1e16. A number too large to hold becomes null and one too small becomes 0.
TEST(JSON, WritesWhatItReadInCompactForm) {
    const std::pair<const char*, const char*> cases[] = {
        {" [ 1 , 2.5,TRUE, False ,NULL ]\r\n", "[1,2.5,true,false,null]"},
        {"[[ ],{ }]", "[[],{}]"},
        {R"({"b":1,"a":2,"b":3})", R"({"a":2,"b":3})"},
        {R"({'key":1})", R"({"key":1})"},
        {"[1e+2,2E-1,0.00001,-0,0.123456789]", "[100,0.2,1e-05,-0,0.123457]"},
        {"[1234567,-9007199254740991,1e16]", "[1234567,-9007199254740991,1e+16]"},
        {"[1e999999999999999999,1e-999999999999999999,0e999999999999]", "[null,0,0]"},
        {R"("\"\\\/\b\f\n\r\t\u001f\u0041")", R"("\"\\\/\b\f\n\r\t\u001FA")"},
        {"\"raw\ttab / Zoë\"", "\"raw\\ttab \\/ Zoë\""},
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(rewritten(text), expected);
}

// A raw line break inside a string is refused, although a raw tab is accepted above.
TEST(JSON, RefusesMalformedDocuments) {
    for (const char* text :
         {"",           " \n",    "01",   "[01]",    "-",     "1.",        ".5",      "1e",
          "1e+-2",      "tru",    "[",    "[1,]",    "[1 2]", "{",         "{\"a\"}", "{\"a\":}",
          "{\"a\":1,}", "\"open", "\"\\", "\"\\q\"", "1 1",   "\"\\u12\"", "\"\\u12", "\"line\nbreak\""}) {
        EXPECT_EQ(JSONText::Parse(text), nullptr) << text;
    }
}

TEST(JSON, LimitsNesting) {
    const auto nested = [](std::size_t depth) { return std::string(depth, '[') + std::string(depth, ']'); };
    EXPECT_NE(JSONText::Parse(nested(256)), nullptr);
    EXPECT_EQ(JSONText::Parse(nested(257)), nullptr);
    // Recursing through this many levels could exhaust the stack, so the limit has to act on the
    // way down and not after parsing.
    EXPECT_EQ(JSONText::Parse(nested(500000)), nullptr);
}

TEST(JSON, TypedReadsFallBackAndSaturate) {
    JSONObject object = JSONText::Parse(R"({"down":-3.9,"text":"7abc","yes":true,"huge":1e30,
        "hugeText":"-99999999999999999999","list":[300007,"x",[],{},null],"inner":{"a":1}})")
                            ->AsObject();
    // Fractions are cut towards zero, text counts up to its first non-digit, and values beyond the
    // range of int stop at its ends.
    const std::pair<const wchar_t*, int> numbers[] = {
        {L"down", -3}, {L"text", 7}, {L"yes", 0}, {L"huge", INT_MAX}, {L"hugeText", INT_MIN}, {L"none", 0}};
    for (const auto& [key, expected] : numbers) EXPECT_EQ(JSONUtil::intValueForKey(key, object), expected);
    EXPECT_EQ(JSONUtil::stringValueForKey(L"down", object), "");
    EXPECT_FALSE(JSONUtil::boolValueForKey(L"text", object));
    EXPECT_TRUE(JSONUtil::arrayValueForKey(L"inner", object).empty());
    EXPECT_EQ(JSONUtil::objectValueForKey(L"inner", object).size(), 1u);

    // The array is a copy that shares its elements, so they outlive the removal of the key.
    const JSONArray list = JSONUtil::arrayValueForKey(L"list", object);
    JSONUtil::removeValueForKey(L"list", object);
    EXPECT_FALSE(object.contains(L"list"));
    std::string texts;
    for (const JSONValuePtr& element : list) texts += JSONUtil::valueAsString(element.get()) + ";";
    EXPECT_EQ(texts, "300007;x;[Array];[Object];;");
}

}  // namespace
}  // namespace torvixer
