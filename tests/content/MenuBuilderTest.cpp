/*
 * Runs the menu jobs on a small set of sources and reads the packages and language packs they
 * write, then checks the texts of the real built content. The fixture writes a complete set of
 * good sources before each test; a test replaces one of them, calls build() and looks either at
 * the errors or, through entry() and column(), into the zips. The last two tests do without the
 * fixture and question the shared TXLanguageManager.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include "content/kit/Build.h"
#include "content/menus/MenuJobs.h"
#include "core/data/StringUtil.h"
#include "core/state/LevelUtil.h"
#include "core/state/TrackInfo.h"
#include "core/text/TXLanguageManager.h"
#include "engine/io/Notation.h"
#include "engine/io/PropertyList.h"
#include "engine/io/ZipReader.h"
#include "services/Achievements.h"
#include "support/BuiltContent.h"
#include "support/TestFiles.h"

namespace torvixer::content {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class MenuBuilder : public testing::Test {
protected:
    MenuBuilder() { writeGoodSources(); }

    // The smallest set that builds without errors, which the tests rely on when they change a
    // single file. A theme, two drawings, an empty screen and two languages with the same keys are
    // all part of it.
    void writeGoodSources() {
        write("menus/theme.toml", R"(palette = { navy = "#14213d", white = "#ffffff" }
            looks.button = { drawing = "box", size = [100, 40], font_size = 20 })");
        write("menus/drawings/a.svg",
              R"(<svg><rect id="box" width="{{w}}" height="{{h}}" fill="{{color}}"/></svg>)");
        write("menus/drawings/b.svg", "<svg/>");
        write("menus/screen.toml", "elements = []");
        write("texts/pack.toml", R"(updated = "42"
            countries = { en = { code = "GB", id = 1 }, de = { code = "DE", id = 2 } })");
        // The English keys sit in a group and the German ones are written out, yet both mean
        // menu.yes and menu.no. The line break inside "Yes &amp; so" is there to be folded into
        // one space, and the \n in a raw string is a backslash and an n, which the game must later
        // show as a line break.
        write("texts/en/a.xml", R"(<texts><group key="menu"><text key="yes">Yes &amp;
            so</text><text key="no">No\nway</text></group></texts>)");
        // The [X] and the no-break space at the end are both things that a translation has to
        // keep; the error cases below take away one at a time.
        write("texts/en/b.xml", "<texts><text key='laps'>[X] laps in round&#160;</text></texts>");
        write("texts/de/a.xml",
              R"(<texts><text key="menu.yes">Ja</text><text key="menu.no">Nie\nmals</text></texts>)");
        write("texts/de/b.xml", "<texts><text key='laps'>[X] Runden in Lauf&#160;</text></texts>");
        write("codes.txt", "CODE");
    }

    static void write(const std::string& path, std::string_view text) {
        writeFile(scratchPath("in/" + path), text);
    }

    // Returns the errors of the run, so an empty list means success. The output folder is not
    // cleared between calls.
    static std::vector<std::string> build() {
        Build jobs({.sources = scratchPath("in"), .out = scratchPath("out"), .threads = 1});
        addMenuJobs(jobs);
        return jobs.run().errors;
    }

    // A missing archive or entry makes value() throw, which fails the test at once.
    static std::string entry(const std::string& archive, const std::string& name) {
        return std::string(asText(ZipReader::readEntry(scratchPath("out/" + archive), name).value()));
    }

    /// One value of each object in a package's layout.
    static std::vector<std::string> column(const std::string& archive, const std::string& key) {
        const PropertyList layout = PropertyList::parse(entry(archive, "layout.plist")).value();
        std::vector<std::string> values;
        // An object without the key adds an empty text, so the values stay in step with the
        // objects.
        for (const PropertyList& object : layout["objects"].items()) values.push_back(object[key].text());
        return values;
    }
};

TEST_F(MenuBuilder, KeepsARunOfButtonsWholeAndSharesOnlyEqualPictures) {
    // Three buttons in two columns: the second is one step to the right at x 60 + 110 = 170, and
    // the third starts a new row at x 60 and y 400 - 50 = 350.
    write("menus/screen.toml", R"(elements = [
        { button = "b%02d", caption = "t%d", repeat = 3, columns = 2, step = [110, -50], at = [60, 400] },
        { button = "dev_tools", developer = true, color = "navy" }])");
    ASSERT_THAT(build(), IsEmpty());

    // The captions come after all the buttons. Between them they would break the run, since the
    // game ends a run at an object of another type.
    EXPECT_THAT(column("package/screen.zip", "name"), ElementsAre("b01", "b02", "b03", "t1", "t2", "t3"));
    EXPECT_THAT(column("package/screen.zip", "position"),
                ElementsAre("{60,400}", "{170,400}", "{60,350}", "", "", ""));
    // The developer button follows the three others, still ahead of the captions. The list above
    // shows that the plain package does without it.
    EXPECT_EQ(column("developer/screen.zip", "name").at(3), "dev_tools");
    const auto pictures = column("developer/screen.zip", "up");
    // The buttons of one look share a picture name; the navy one needs a name of its own.
    EXPECT_EQ(pictures.at(0), pictures.at(2));
    EXPECT_NE(pictures.at(0), pictures.at(3));
}

TEST_F(MenuBuilder, FillsInTheFramesBetweenPoses) {
    write("menus/screen.toml", R"(elements = [{ drawing = "box", size = 8, scale = 2, at = [10, 20], poses = [
        { frame = 2, opacity = 0 }, { frame = 4, move = [8, 0], opacity = 1, ease = "linear" }] }])");
    ASSERT_THAT(build(), IsEmpty());

    const std::string track = column("package/screen.zip", "frames").at(0);
    // Frames count from 1. The first already has the pose of frame 2, which then repeats it and is
    // written as "n". Frame 3 is halfway: x is 10 + 8 / 2 = 14 and the opacity 0.5 * 255 = 127.5,
    // rounded to 128.
    EXPECT_THAT(split(track, "|"),
                ElementsAre("10.0,20.0,2.000,2.000,0.0,0", "n", "14.0,20.0,2.000,2.000,0.0,128",
                            "18.0,20.0,2.000,2.000,0.0,255"));
}

TEST_F(MenuBuilder, EnglishIsPackagedAndTheGameReadsATranslation) {
    ASSERT_THAT(build(), IsEmpty());
    EXPECT_EQ(entry("package/lang.zip", "language.xml"), entry("server/languages/en.zip", "language.xml"));
    EXPECT_THAT(entry("package/lang.zip", "language.xml"), HasSubstr(">Yes &amp; so<"));

    // The German pack is put in place before the manager is asked for, so that its texts are the
    // ones read.
    writeWritableFile("lang.zip", readFile(scratchPath("out/server/languages/de-hd.zip")));
    TXLanguageManager* language = TXLanguageManager::sharedManager();
    EXPECT_EQ(language->getStoredLanguageCode(), "de");
    EXPECT_EQ(language->getText("menu.yes"), "Ja");
    EXPECT_EQ(language->getText("menu.no"), "Nie\nmals");
}

TEST_F(MenuBuilder, ABadSourceFailsWithItsFileAndLine) {
    struct Case {
        const char* file;
        const char* source;
        const char* error;
    };
    // Each case swaps one good file for a faulty one, mostly with the fault on its second line so
    // that a wrong line number shows. With an empty German file there is no line there to point
    // at, so the error names the English text instead.
    constexpr Case kCases[] = {
        {"menus/screen.toml", "elements = [\n{ button = 'a', colour = 'navy' }]",
         "screen.toml:2: elements[0].colour"},
        {"menus/screen.toml", "elements = [\n{ button = 'a', color = 'pink' }]",
         "screen.toml:2: elements[0].color"},
        {"menus/screen.toml", "elements = [\n{ button = 'a', icon = 'x' }]",
         "screen.toml:2: elements[0]: no drawing"},
        {"menus/screen.toml", "elements = [\n{ button = 'a', repeat = 2 }]",
         "screen.toml:2: elements[0]: \"a\" is named twice"},
        {"menus/drawings/b.svg", "<svg>\n<g id='box'/></svg>", "b.svg:2: \"box\" is already drawn"},
        {"texts/en/b.xml", "<texts>\n<text key='menu.no'>Nay</text></texts>",
         "b.xml:2: \"menu.no\" has two texts"},
        {"texts/en/b.xml", "<texts>\n<text key='blank'> </text></texts>", "b.xml:2: \"blank\" is blank"},
        {"texts/en/b.xml", "<texts>\n<text key='open'></texts>", "b.xml:2: "},
        {"texts/de/a.xml", "<texts>\n<text key='menu.ja'>Ja</text></texts>",
         "a.xml:2: \"menu.ja\" translates nothing"},
        {"texts/de/b.xml", "<texts/>", "en/b.xml:1: \"laps\" is not in texts/de"},
        {"texts/de/b.xml", "<texts>\n<text key='laps'>Runden&#160;</text></texts>",
         "de/b.xml:2: \"laps\" has lost its [X]"},
        {"texts/de/b.xml", "<texts>\n<text key='laps'>[X] Runden in Lauf </text></texts>",
         "de/b.xml:2: \"laps\" must end in a no-break space"},
    };
    for (const Case& each : kCases) {
        // Undoes the case before, so that only one file is faulty at a time.
        writeGoodSources();
        write(each.file, each.source);
        // Contains lets one slip cause further errors, as long as the expected one is among them.
        EXPECT_THAT(build(), testing::Contains(HasSubstr(each.error)));
    }
}

TEST(BuiltInTexts, NameAndDescribeEveryAchievement) {
    for (int index = 0; index < Achievements::getTotalAchievements(); ++index) {
        for (const char* part : {".name", ".desc"}) {
            const std::string key = "achievement." + std::string(Achievements::ACHIEVEMENTS[index]) + part;
            EXPECT_NE(TXLanguageManager::sharedManager()->getText(key), "# MISSING #") << key;
        }
    }
}

/// The game upper-cases these texts itself, and its upper-casing knows only the ASCII letters.
TEST(BuiltTexts, ComeInGermanAndFrenchAndAreInCapitalsWhereTheGameShowsThemSo) {
    std::vector<std::string> keys = {"menu.ticker.tip1"};
    for (int number = 1; number <= 6; ++number)
        keys.push_back(fmt::format("menu.settings_menu.controlsInfo{}_txt", number));
    for (int kartClass = 1; kartClass <= LevelUtil::kKartClasses; ++kartClass) {
        keys.push_back("kart." + LevelUtil::leagueWord(kartClass));
    }
    // Takes tracks 0, 3, 6 and so on, one from each group of three, to get the location's key
    // once.
    for (std::size_t track = 0; track < TrackInfo::TRACKS.size(); track += 3) {
        keys.push_back("location.shortname." +
                       TrackInfo::shownCode(TrackInfo::locationOf(TrackInfo::TRACKS[track])));
    }
    // parse() below loads each language into this shared manager, and getText() then answers from
    // it. The loop ends with French loaded.
    TXLanguageManager& texts = *TXLanguageManager::sharedManager();
    ASSERT_THAT(builtLanguages(), ElementsAre("de", "en", "fr"));
    for (const std::string& language : builtLanguages()) {
        const auto pack = ZipReader::readEntry(contentFolder() + "server/languages/" + language + ".zip",
                                               TXLanguageManager::kTextsEntry);
        // The pack is tested first, since a missing one must not be dereferenced.
        ASSERT_TRUE(pack && texts.parse(asText(*pack))) << language;
        for (const std::string& key : keys) {
            const std::string text = texts.getText(key);
            // Needed beside the next check: "# MISSING #" is itself in capitals and would pass as
            // a proper text.
            EXPECT_NE(text, "# MISSING #") << language << ": " << key;
            EXPECT_EQ(text, StringUtil::toUpperCase(text)) << language << ": " << key;
        }
    }
}

}  // namespace
}  // namespace torvixer::content
