/*
 * Feeds competition details from a map into CompetitionInfo and checks the dates, the opening
 * window and the fields it reads. Time zone and clock are shared by the whole process, so the
 * tests that depend on them set them first.
 */
#include "services/CompetitionInfo.h"

#include <fmt/chrono.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <map>

#include "engine/scene/Clock.h"

namespace torvixer {
namespace {

// A key that is not in the map reads as an empty string. The lookup refers to the local map, so it
// is valid only until describe returns.
void describe(std::map<std::string, std::string> values) {
    CompetitionInfo::load([&](const std::string& name) { return values[name]; });
}

void setTimeZone(const char* zone) {
    setenv("TZ", zone, 1);
    tzset();
}

TEST(Competition, DatesAreLocalStandardTime) {
    setTimeZone("CET-1CEST,M3.5.0,M10.5.0/3");
    const std::time_t elevenUtc = 1341140400;

    EXPECT_EQ(stringToTime("2012-07-01 12:00:00"), elevenUtc);
    // 31 June rolls over to 1 July, the separators may differ, and text after the seconds is
    // ignored. 12:34:56 lies 34 * 60 + 56 = 2096 seconds after noon.
    EXPECT_EQ(stringToTime("2012/06/31T12.34.56 and more"), elevenUtc + 34 * 60 + 56);
    EXPECT_EQ(stringToTime("2012-7-01 12:00:00"), 0);
}

TEST(Competition, IsAnnouncedThenRunsThenCloses) {
    setTimeZone("UTC0");
    Clock::simulate();
    const auto in = [](int seconds) {
        return fmt::format("{:%Y-%m-%d %H:%M:%S}", fmt::gmtime(Clock::timeOfDay().seconds + seconds));
    };
    // At the opening second the competition is neither announced nor running, and at the closing
    // second it has ended. An opening date alone is enough to announce it, but running needs both
    // dates. Version "3" turns both off, while "x" does not.
    const struct {
        std::string open, close, version;
        bool announced, running;
    } cases[] = {
        {in(1), in(9), "2", true, false},  {in(1), "", "", true, false},
        {in(0), in(9), "", false, false},  {in(-1), in(1), "x", false, true},
        {in(-9), in(0), "", false, false}, {in(-1), "", "", false, false},
        {"", in(9), "", false, false},     {in(-1), in(9), "3", false, false},
        {in(1), in(9), "3", false, false},
    };
    for (const auto& [open, close, version, announced, running] : cases) {
        SCOPED_TRACE(fmt::format("at {}: '{}' to '{}', version '{}'", in(0), open, close, version));
        describe({{"openDate", open}, {"closeDate", close}, {"minVersionIOS", version}, {"hasCodes", "y"}});
        EXPECT_EQ(CompetitionInfo::isPreCompetitionRunning(), announced);
        EXPECT_EQ(CompetitionInfo::isCompetitionRunning(), running);
        EXPECT_EQ(CompetitionInfo::competitionHasCodes(), running);
    }
}

TEST(Competition, ReadsItsRaceInAnyCaseAndItsFlagsExactly) {
    describe({{"track", "UK2"},
              {"league", "Extreme"},
              {"targetTime", "95.5"},
              {"form_dob", "y"},
              {"form_code", "Y"}});
    EXPECT_EQ(CompetitionInfo::getTrack(), "uk2");
    EXPECT_EQ(CompetitionInfo::getLocation(), "uk");
    // League numbers start at 1, which is also the answer when no league is given.
    EXPECT_EQ(CompetitionInfo::getLeague(), 3);
    EXPECT_EQ(CompetitionInfo::getTargetTime(), 95.5f);
    EXPECT_TRUE(CompetitionInfo::dateOfBirthRequired());
    EXPECT_FALSE(CompetitionInfo::codeRequired());

    describe({});
    EXPECT_EQ(CompetitionInfo::getLocation(), "");
    EXPECT_EQ(CompetitionInfo::getLeague(), 1);
    EXPECT_EQ(CompetitionInfo::getTargetTime(), 0);
    EXPECT_FALSE(CompetitionInfo::dateOfBirthRequired());
}

}  // namespace
}  // namespace torvixer
