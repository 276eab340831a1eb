/*
 * Starts the built programs as child processes and checks how they end: exit status, error text,
 * what stays in the data folder and how much memory they took. runProgram goes through the shell
 * and feeds standard input, while runToTheMenu forks and executes the program itself, because it
 * needs the resource usage of that one child. Both write the error stream to the same file, err,
 * so a test must read it before starting another program. The last test calls the option parser
 * directly.
 */
#include <fcntl.h>
#include <fmt/core.h>
#include <gmock/gmock.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <vector>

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

// The command stands unquoted in the shell line so that the shell splits its arguments. The
// program runs inside the writable folder, where relative names such as missing.toml and a.png are
// looked up. Without the display variables it finds no screen, even when the tests run on a
// desktop.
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

TEST(Programs, RefuseAnUnreadableRecordInOneLineAndLeaveIt) {
    const std::string data = scratchPath("data");
    // A directory in the record's place cannot be read as a file even by root, whom permission
    // bits would not stop.
    std::filesystem::create_directories(data + "/_user.json");

    const Outcome outcome = runProgram("torvixer-drive --data " + data, "until TorvixerRootMenu\n");

    EXPECT_EQ(outcome.status, 1);
    EXPECT_EQ(outcome.errors,
              "torvixer-drive: cannot read the player record " + data + "/_user.json: Is a directory\n");
    EXPECT_TRUE(std::filesystem::is_directory(data + "/_user.json"));
    EXPECT_FALSE(std::filesystem::exists(data + "/_user.json.damaged"));
}

/// A valid JSON object of `bytes` bytes whose parsed form is as large as JSON of that size gets: one long
/// array of the shortest values.
std::string largestJsonOfSize(std::size_t bytes, std::string_view head) {
    std::string text = fmt::format("{{{},\"pad\":[0", head);
    std::string zeros = ",0";
    // Two bytes are kept for the closing brackets, and the rest is rounded down to whole ",0"
    // pairs. For 1,048,576 bytes and the head "credits":700 the text so far has 23 bytes, which
    // leaves 1,048,551, rounded to 1,048,550. At least one pair must fit, since the unsigned
    // subtraction would wrap.
    const std::size_t room = (bytes - text.size() - 2) / 2 * 2;
    while (zeros.size() * 2 <= room) zeros += zeros;
    text += zeros;
    // The doubled block fills more than half of the room, so one piece of it completes the rest:
    // in the same example 524,288 bytes and then 524,262.
    text.append(zeros, 0, room - zeros.size());
    text += "]}";
    return text.append(bytes - text.size(), ' ');
}

struct Measured {
    int status;
    double peakMiB;
};

/// Runs `torvixer-drive` on the data folder to the first menu, and measures the most it was ever resident in.
/// The child is forked rather than spawned: a spawned one shares this process's memory until its exec, and
/// would be charged with this process's peak.
Measured runToTheMenu(const std::string& data) {
    const std::string program = PROGRAM_DIR "/torvixer-drive";
    const std::string script = writeWritableFile("menu.txt", "until TorvixerRootMenu\n");
    const std::string errors = Files::writablePath("err");
    std::vector<std::string> words{program, "--data", data, "--size", "480x320", "--offline", script};
    std::vector<char*> arguments;
    // The pointers lead into the strings of words, which must not change until the exec. The list
    // is built before the fork, because the child could hang on a heap lock that another thread
    // held.
    for (std::string& word : words) arguments.push_back(word.data());
    arguments.push_back(nullptr);

    const pid_t child = fork();
    if (child == 0) {
        const int output = open("/dev/null", O_WRONLY);
        const int complaints = open(errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC, S_IRUSR | S_IWUSR);
        // _exit keeps the child from running the exit handlers and flushing the buffers that it
        // copied from the test process. Status 127 is the shell's sign for a command that could
        // not be run.
        if (output < 0 || complaints < 0 || dup2(output, STDOUT_FILENO) < 0 ||
            dup2(complaints, STDERR_FILENO) < 0)
            _exit(127);
        execv(program.c_str(), arguments.data());
        _exit(127);
    }
    int status = -1;
    rusage usage{};
    // wait4 reports the usage of this child alone, whereas getrusage for children would give the
    // largest peak among those already waited for.
    if (child < 0 || wait4(child, &status, 0, &usage) != child) return {-1, 0};
    constexpr double kKiBPerMiB = 1024;
    // Linux counts ru_maxrss in KiB, so 524,288 becomes 512. A child ended by a signal has no exit
    // status and is given -1.
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, usage.ru_maxrss / kKiBPerMiB};
}

constexpr double kMostResidentMiB = 512;
/// Under the address sanitizer, its shadow memory and its quarantine of freed blocks make up much of what is
/// resident, and the game's own share is no longer seen.
#ifdef __SANITIZE_ADDRESS__
constexpr bool kResidentMemoryIsTheGames = false;
#else
constexpr bool kResidentMemoryIsTheGames = true;
#endif

TEST(Programs, StayUnder512MiBWithTheLargestRecordThatTheyAccept) {
    const std::string data = scratchPath("data");
    std::filesystem::create_directory(data);
    ASSERT_TRUE(Files::write(data + "/_user.json", largestJsonOfSize(1 << 20, R"("credits":700)")));

    const Measured run = runToTheMenu(data);

    RecordProperty("peak MiB", fmt::format("{:.1f}", run.peakMiB));
    EXPECT_EQ(run.status, 0) << readWritableFile("err");
    if (kResidentMemoryIsTheGames) {
        EXPECT_LT(run.peakMiB, kMostResidentMiB);
    }
    // The record has exactly the 1024 KiB that are still accepted. Without this check, a run that
    // moved it aside unparsed would pass the memory bound as well.
    EXPECT_FALSE(std::filesystem::exists(data + "/_user.json.damaged"));
}

TEST(Programs, SetAsideA60MBRecordIntactAndIgnoreA60MBAdWithoutGrowing) {
    constexpr std::size_t kHuge = 60'000'000;
    const std::string data = scratchPath("data");
    std::filesystem::create_directory(data);
    ASSERT_TRUE(Files::write(data + "/_user.json", largestJsonOfSize(kHuge, R"("credits":700)")));
    ASSERT_TRUE(Files::write(data + "/_ad.json", largestJsonOfSize(kHuge, R"("linkurl":"http://a.test")")));

    const Measured run = runToTheMenu(data);

    RecordProperty("peak MiB", fmt::format("{:.1f}", run.peakMiB));
    EXPECT_EQ(run.status, 0) << readWritableFile("err");
    if (kResidentMemoryIsTheGames) {
        EXPECT_LT(run.peakMiB, kMostResidentMiB);
    }
    EXPECT_THAT(readWritableFile("err"),
                HasSubstr("record: The player record is larger than 1024 KiB and was moved to " + data +
                          "/_user.json.damaged\n"));
    EXPECT_TRUE(Files::read(data + "/_user.json.damaged", kHuge) ==
                toBytes(largestJsonOfSize(kHuge, R"("credits":700)")));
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
    // The address holds a second equals sign, which must stay part of the value. The locale is
    // given in both places, the width in the file alone.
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
