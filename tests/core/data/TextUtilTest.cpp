/*
 * Pins down the exact output of the small number and text helpers, mostly at the edges of their
 * ranges: the step from seconds to minutes and hours, the neighbours of the letters in ASCII, and
 * text that is too wide or too long.
 */
#include <gmock/gmock.h>

#include "core/data/NumberUtil.h"
#include "core/data/StringUtil.h"

namespace torvixer {
namespace {

TEST(NumberUtil, FormatsTimesAndDifferences) {
    const std::tuple<int, const char*, const char*> cases[] = {
        {0, "0:00.00", "0.00"},        {105, "0:01.05", "+1.05"},     {5999, "0:59.99", "+59.99"},
        {6000, "1:00.00", "+1:00.00"}, {6123, "1:01.23", "+1:01.23"}, {360000, "1:00:00.00", "+1:00:00.00"}};
    for (const auto& [hundredths, time, difference] : cases) {
        EXPECT_EQ(NumberUtil::formatTimeScore(hundredths), time);
        // A difference drops the minutes while they are 0 and carries a sign unless it is 0: 105
        // hundredths give 0:01.05 as a time but +1.05 as a difference.
        EXPECT_EQ(NumberUtil::formatTimeScore2(hundredths), difference);
    }
    EXPECT_EQ(NumberUtil::formatTimeScore2(-150), "-1.50");
    EXPECT_EQ(NumberUtil::formatTimeScore2(-6000), "-1:00.00");
}

TEST(NumberUtil, MakesDistinctVersion4Ids) {
    const std::string id = NumberUtil::generateUUID();
    EXPECT_THAT(id,
                testing::MatchesRegex("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}"));
    EXPECT_NE(id, NumberUtil::generateUUID());
}

TEST(StringUtil, ChangesTheCaseOfAsciiLettersOnly) {
    // The backtick and the brace stand directly before a and after z, so a range that is off by
    // one would change them.
    EXPECT_EQ(StringUtil::toUpperCase("az`{ Zoë"), "AZ`{ ZOë");
    EXPECT_EQ(StringUtil::toLowerCase("AZ@[ ZOË"), "az@[ zoË");
}

TEST(StringUtil, CutsWideTextThatHasNoBytes) {
    // 0x100 is the first character that does not fit a byte, and the text ends before it.
    EXPECT_EQ(StringUtil::ws2s(L"abc\xFF\x100xyz"), "abc\xFF");
    EXPECT_EQ(StringUtil::ws2s(std::wstring(9000, L'a')).size(), 8191u);
}

TEST(StringUtil, FillsOnePlaceholderAndPrefersTheCapital) {
    EXPECT_EQ(StringUtil::fillPlaceholder("[x] [X] [X]", "5"), "[x] 5 [X]");
    EXPECT_EQ(StringUtil::fillPlaceholder("[x] [x]", "5"), "5 [x]");
    EXPECT_EQ(StringUtil::fillPlaceholder("none", "5"), "none");
}

}  // namespace
}  // namespace torvixer
