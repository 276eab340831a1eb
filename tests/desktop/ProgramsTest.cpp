#include <gmock/gmock.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>

#include "desktop/shell/Options.h"
#include "engine/io/Files.h"
#include "support/SmallDisk.h"
#include "support/TestFiles.h"

namespace torvixer {
namespace {

using testing::HasSubstr;

struct Outcome {
    int status;
    std::string output;
    std::string errors;
};

Outcome runProgram(const std::string& command, const std::string& input = {}) {
    writeWritableFile("in", input);
    const std::string line = "cd '" + Files::writablePath() +
                             "' && env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER '" + PROGRAM_DIR +
                             "'/" + command + " <in >out 2>err";
    const int status = std::system(line.c_str());
    return {WEXITSTATUS(status), readWritableFile("out"), readWritableFile("err")};
}

TEST(Programs, RefuseWithOneClearLine) {
    const std::pair<const char*, const char*> cases[] = {
        {"torvixer", "no display"},
        {"torvixer --size 12x", "--size"},
        {"torvixer --scale 3", "--scale"},
        {"torvixer --web-url file:///etc", "--web-url"},
        {"torvixer --config missing.toml", "missing.toml"},
        {"torvixer --seed 1", "--seed"},
        {"torvixer-drive --data /dev/null/data", "data folder"},
    };
    for (const auto& [command, complaint] : cases) {
        const Outcome outcome = runProgram(command);
        EXPECT_NE(outcome.status, 0) << command;
        EXPECT_THAT(outcome.errors, HasSubstr(complaint));
        EXPECT_EQ(std::ranges::count(outcome.errors, '\n'), 1) << outcome.errors;
    }
    EXPECT_EQ(runProgram("torvixer --help").status, 0);
}

TEST(Programs, RefuseAReadOnlyDataFolderInOneLineAndLeaveItsRecord) {
    const std::string data = scratchPath("data");
    std::filesystem::create_directory(data);
    SmallDisk disk(data, 1 << 20);
    if (!disk.whyNot().empty()) GTEST_SKIP() << disk.whyNot();
    ASSERT_TRUE(Files::write(data + "/_user.json", R"({"credits":700})"));
    disk.setReadOnly(true);

    const Outcome outcome = runProgram("torvixer-drive --data " + data, "until TorvixerRootMenu\n");

    EXPECT_EQ(outcome.status, 1);
    EXPECT_EQ(outcome.errors,
              "torvixer-drive: cannot write to the data folder " + data + "; choose another with --data\n");
    EXPECT_EQ(Files::read(data + "/_user.json"), toBytes(R"({"credits":700})"));
}

TEST(Programs, AScriptIsAnsweredLineByLineUntilACommandFails) {
    const Outcome outcome = runProgram("torvixer-drive --size 480x320",
                                       "# a comment\nset CURRENT_TRACK uk2\nget CURRENT_TRACK\nshot a.png\n"
                                       "tap nothing_btn\nget GAME_MODE\n");
    EXPECT_EQ(outcome.status, 1);
    EXPECT_THAT(outcome.output, HasSubstr("= \"uk2\"\n"));
    EXPECT_THAT(outcome.output, testing::Not(HasSubstr("= 0")));
    EXPECT_THAT(outcome.errors, HasSubstr("line 5: tap nothing_btn: there is no such element"));
    EXPECT_THAT(readWritableFile("a.png"), testing::StartsWith("\x89PNG"));
}

TEST(Options, TheCommandLineWinsOverTheConfigFile) {
    const std::string config = writeWritableFile(
        "game.toml", "size = \"800x480\"\nlocale = \"fr_FR\"\nrating-url = \"https://a.test/?x=1\"\n");
    const char* arguments[] = {"torvixer", "--config", config.c_str(), "--locale", "de_DE"};

    const auto options =
        std::get<Options>(Options::parse(Options::Program::Game, std::size(arguments), arguments));

    EXPECT_EQ(options.width, 800);
    EXPECT_EQ(options.locale, "de_DE");
    EXPECT_EQ(options.addresses.ratingUrl, "https://a.test/?x=1");
}

}  // namespace
}  // namespace torvixer
