/*
 * Checks the small converters between text and values: numbers, points and colours, UTF-8, and
 * locale names. They share one habit, which the tables pin down: malformed input is not reported
 * but turned into zero, a replacement mark or a fallback.
 */
#include <gmock/gmock.h>

#include <climits>

#include "engine/io/Device.h"
#include "engine/io/Notation.h"
#include "engine/io/Utf8.h"

namespace torvixer {
namespace {

TEST(Notation, ReadsTheNumberAtTheStartOfAText) {
    // The two parsers stop at different places: "1e3" is 1000 as a float but 1 as an int, which
    // ends at the letter. A float too large to hold gives 0, while an int is clamped to its range.
    // The comma in "1,5" ends the number for both.
    const struct {
        std::string_view text;
        float real;
        int whole;
    } cases[] = {{" \t-12.5px", -12.5, -12},
                 {"+.5", 0.5, 0},
                 {"1e3", 1000, 1},
                 {"1,5", 1, 1},
                 {"+-1", 0, 0},
                 {"", 0, 0},
                 {"nan", 0, 0},
                 {"-inf", 0, 0},
                 {"1e999", 0, 1},
                 {"9999999999", 1e10, INT_MAX},
                 {"-9999999999", -1e10, INT_MIN}};
    for (const auto& [text, real, whole] : cases) {
        EXPECT_EQ(parseFloat(text), real) << text;
        EXPECT_EQ(parseInt(text), whole) << text;
    }
}

TEST(Notation, ReadsPointsRectanglesAndColours) {
    EXPECT_EQ(parsePoint("{ 1.5, -2 }"), (Point{1.5f, -2}));
    // A number that is absent counts as 0.
    EXPECT_EQ(parsePoint("{7"), (Point{7, 0}));
    EXPECT_EQ(parseRect("{{1,2},{30,40}}"), (Rect{1, 2, 30, 40}));
    EXPECT_EQ(parseRect("junk"), Rect());
    // Colour parts are clamped to 0 to 255, so 300 becomes 255 and -4 becomes 0.
    EXPECT_EQ(parseColor("{300,-4,128}"), (Color{255, 0, 128}));
    // Each character of the second argument separates on its own, and empty pieces are dropped.
    EXPECT_THAT(split(";a;;b c;", "; "), testing::ElementsAre("a", "b", "c"));
}

TEST(Utf8, TurnsEachStrayByteIntoAReplacementMark) {
    EXPECT_EQ(Utf8::decode("aé日😀"), U"aé日😀");
    EXPECT_EQ(Utf8::encode(U"aé日😀"), "aé日😀");
    // In order: a lone continuation byte, a character cut short, an overlong form, a surrogate, a
    // value beyond U+10FFFF, and a byte that UTF-8 never uses.
    const std::string_view broken[] = {"\x80",         "\xE6\x97",         "\xC0\xAF",
                                       "\xED\xA0\x80", "\xF4\x90\x80\x80", "\xFF"};
    for (const std::string_view bytes : broken) {
        const std::u32string marks(bytes.size(), Utf8::kReplacementMark);
        EXPECT_EQ(Utf8::decode(bytes), marks);
        // The z shows that decoding picks up again right after the bad bytes and swallows nothing.
        EXPECT_EQ(Utf8::decode(std::string(bytes) + "z"), marks + U"z");
    }
}

TEST(Utf8, CutsBetweenCharacters) {
    // The text takes 1 + 2 + 3 bytes. A cut at 5 would split the last character, so it falls back
    // to 3 bytes.
    EXPECT_EQ(Utf8::cut("aé日", 5), "aé");
    EXPECT_EQ(Utf8::cut("aé日", 6), "aé日");
    EXPECT_EQ(Utf8::dropLast("a😀"), "a");
    EXPECT_EQ(Utf8::dropLast("é\x80"), "é");
    EXPECT_EQ(Utf8::dropLast(""), "");
}

TEST(Device, TakesLanguageAndCountryFromALocaleName) {
    // Encoding and modifier are ignored, a script such as Hans is skipped, and letter case is put
    // right. "C" and "POSIX" name no language and give en and GB, but a known language without a
    // usable country keeps its country blank.
    const char* cases[][3] = {
        {"de_AT.UTF-8@euro", "de", "AT"}, {"PT-br", "pt", "BR"}, {"fr", "fr", ""}, {"zh-Hans-CN", "zh", "CN"},
        {"C.UTF-8", "en", "GB"},          {"POSIX", "en", "GB"}, {"", "en", "GB"}, {"es_/?", "es", ""}};
    for (const auto& [name, language, country] : cases) {
        Device::setLocale(name);
        EXPECT_EQ(Device::languageCode(), language) << name;
        EXPECT_EQ(Device::countryCode(), country) << name;
    }
}

}  // namespace
}  // namespace torvixer
