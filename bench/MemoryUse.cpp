// The game's memory, measured on the scripted player in a process of its own: the same library, content and
// drawing as the desktop game, with the software renderer that draws it on this machine.

#include <benchmark/benchmark.h>
#include <fmt/core.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>

#include "Scripts.h"
#include "core/data/JSONValue.h"
#include "core/data/StringUtil.h"

extern char** environ;

namespace torvixer {
namespace {

constexpr double kBytesPerKiB = 1024;
constexpr double kBytesPerMiB = 1024 * 1024;
constexpr int kFirstMeasuredRace = 5;
constexpr int kLastMeasuredRace = 50;

/// From the start page to a career race's result, every frame drawn at 1280 x 720.
const std::string kOneRace = std::string(kIntoACareerRace) + R"(until TorvixerUnloadingScene
key up up
until GlobarraRaceComplete 1000
)";

/// One race of many, begun from its result: the loading scene and the race with its first seconds drawn,
/// where its memory is measured, and then the rest of the race and the way back to the result. Drawing the
/// whole race would take minutes for no more memory.
constexpr const char* kNextRaceUnderWay = R"(draw on
tap raceAgain_btn
until TorvixerLoadingScene
await race_btn
tap race_btn
until TorvixerEngine
key down up
step 300
)";
constexpr const char* kRestOfTheRace = R"(draw off
until TorvixerUnloadingScene
key up up
draw on
)";

/// How a player closes each screen that the game may lay over a race's result.
const std::map<std::string, std::string, std::less<>> kWaysBackToTheResult = {
    {"TorvixerAchievementPopup", "close_btn"},
    {"TorvixerBonusPopup", "close_btn"},
    {"TorvixerRatePopup", "notNow_btn"},
};
constexpr int kFramesBetweenLooks = 30;
constexpr int kMostLooks = 200;

std::string programBeside(const std::string& name) {
    return (std::filesystem::read_symlink("/proc/self/exe").parent_path() / name).string();
}

/// torvixer-drive at the desktop game's window size and with its local server, as the desktop game starts by
/// default, reading its script from a pipe.
class ScriptedGame {
public:
    ScriptedGame() {
        int toGame[2];
        int fromGame[2];
        if (pipe(toGame) != 0 || pipe(fromGame) != 0) throw std::runtime_error("cannot make a pipe");
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, toGame[0], STDIN_FILENO);
        posix_spawn_file_actions_adddup2(&actions, fromGame[1], STDOUT_FILENO);
        for (const int end : {toGame[0], toGame[1], fromGame[0], fromGame[1]})
            posix_spawn_file_actions_addclose(&actions, end);
        const std::string program = programBeside("torvixer-drive");
        char* const arguments[] = {const_cast<char*>(program.c_str()), const_cast<char*>("--size"),
                                   const_cast<char*>("1280x720"), nullptr};
        const int failed = posix_spawn(&pid_, program.c_str(), &actions, nullptr, arguments, environ);
        posix_spawn_file_actions_destroy(&actions);
        close(toGame[0]);
        close(fromGame[1]);
        script_ = fdopen(toGame[1], "w");
        answers_ = fdopen(fromGame[0], "r");
        if (failed != 0) throw std::runtime_error("cannot start " + program);
    }
    ~ScriptedGame() {
        if (script_) std::fclose(script_);
        if (answers_) std::fclose(answers_);
        if (pid_ > 0) waitpid(pid_, nullptr, 0);
    }
    ScriptedGame(const ScriptedGame&) = delete;
    ScriptedGame& operator=(const ScriptedGame&) = delete;

    /// Sends the lines, and returns once the game has run them all.
    void play(const std::string& lines) { ask(lines + "get GAME_MODE"); }

    /// The class of the screen on top.
    std::string screen() {
        const std::wstring text = StringUtil::widen(ask("dump"));
        const wchar_t* cursor = text.c_str();
        const JSONValuePtr answer = JSONValue::Parse(&cursor);
        const auto member = answer ? answer->AsObject().find(L"screen") : JSONObject::const_iterator();
        if (!answer || member == answer->AsObject().end())
            throw std::runtime_error("torvixer-drive does not describe its screen");
        return StringUtil::narrow(member->second->AsString());
    }

    /// Closes whatever lies over the race's result, as a player would.
    void backToTheResult() {
        std::string onTop;
        for (int look = 0; look < kMostLooks; ++look) {
            onTop = screen();
            if (onTop == "GlobarraRaceComplete") return play("await raceAgain_btn\n");
            const auto way = kWaysBackToTheResult.find(onTop);
            play(way == kWaysBackToTheResult.end() ? fmt::format("step {}\n", kFramesBetweenLooks)
                                                   : fmt::format("await {0}\ntap {0}\n", way->second));
        }
        throw std::runtime_error("the race's result never came back from " + onTop);
    }

    /// Resident memory once no worker thread runs.
    double residentBytesWhenSettled() {
        play("settle\n");
        return statusField("VmRSS:");
    }

    /// Ends the script and answers the most memory that the game was ever resident in.
    double peakBytesAtExit() {
        std::fclose(std::exchange(script_, nullptr));
        int status = 0;
        rusage usage{};
        if (wait4(std::exchange(pid_, 0), &status, 0, &usage) < 0 || !WIFEXITED(status) ||
            WEXITSTATUS(status) != 0)
            throw std::runtime_error("torvixer-drive did not end well");
        return static_cast<double>(usage.ru_maxrss) * kBytesPerKiB;
    }

private:
    /// Sends the lines and answers the answer of the last, which must have one.
    std::string ask(const std::string& lines) {
        std::fputs((lines + "\n").c_str(), script_);
        std::fflush(script_);
        // The game's own diagnostics come in between; a failed line ends the game.
        std::string line;
        for (int c; (c = std::fgetc(answers_)) != EOF;) {
            if (c != '\n') {
                line += static_cast<char>(c);
                continue;
            }
            if (line.starts_with("= ")) return line.substr(2);
            line.clear();
        }
        throw std::runtime_error("the script failed; torvixer-drive says why on standard error");
    }

    double statusField(const std::string& field) const {
        std::ifstream status(fmt::format("/proc/{}/status", pid_));
        for (std::string word; status >> word;) {
            double kib = 0;
            if (word == field && status >> kib) return kib * kBytesPerKiB;
        }
        throw std::runtime_error("the game's memory cannot be read");
    }

    pid_t pid_ = 0;
    std::FILE* script_ = nullptr;
    std::FILE* answers_ = nullptr;
};

/// The most memory that the game is ever resident in, from its start to a race's result.
void PeakMemoryInARace(benchmark::State& state) {
    double peak = 0;
    for (auto _ : state) {
        try {
            ScriptedGame game;
            game.play(kOneRace);
            peak = game.peakBytesAtExit();
        } catch (const std::exception& error) {
            state.SkipWithError(error.what());
            return;
        }
    }
    state.counters["peak MiB"] = peak / kBytesPerMiB;
}

/// Resident memory in the 5th race and in the 50th, in one process, each at the same moment of the race. A
/// race's result is no place to measure: a popup shown over it leaves several MiB of pictures cached until
/// the next race lets go of them.
void MemoryGrowthOverRaces(benchmark::State& state) {
    double inFirst = 0;
    double inLast = 0;
    for (auto _ : state) {
        try {
            ScriptedGame game;
            game.play(kOneRace);
            game.backToTheResult();
            for (int race = 1; race <= kLastMeasuredRace; ++race) {
                game.play(kNextRaceUnderWay);
                if (race == kFirstMeasuredRace) inFirst = game.residentBytesWhenSettled();
                if (race == kLastMeasuredRace) inLast = game.residentBytesWhenSettled();
                game.play(kRestOfTheRace);
                game.backToTheResult();
            }
        } catch (const std::exception& error) {
            state.SkipWithError(error.what());
            return;
        }
    }
    state.counters["in 5th MiB"] = inFirst / kBytesPerMiB;
    state.counters["in 50th MiB"] = inLast / kBytesPerMiB;
    state.counters["growth MiB"] = (inLast - inFirst) / kBytesPerMiB;
}

BENCHMARK(PeakMemoryInARace)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK(MemoryGrowthOverRaces)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace torvixer
