/*
 * Runs a script of commands, one per line, through a driver and turns the outcome into output and
 * an exit status. Answers go to standard output; the first failure goes to standard error and ends
 * the run.
 */
#include <fmt/core.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>

#include "core/data/StringUtil.h"
#include "desktop/shell/Host.h"
#include "drive/Driver.h"

using namespace torvixer;

namespace {

/// A data folder for one run.
class TemporaryFolder {
public:
    TemporaryFolder() : path_(std::filesystem::temp_directory_path() / "torvixer-XXXXXX") {
        // mkdtemp replaces the X's inside path_ itself, so path_ then holds the real name.
        if (!mkdtemp(path_.data())) throw std::runtime_error("cannot make the folder " + path_);
    }
    ~TemporaryFolder() {
        // With an error code, a failed removal is not thrown out of the destructor, which would
        // end the program.
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    const std::string& path() const { return path_; }

private:
    std::string path_;
};

int play(Driver& driver, std::istream& script) {
    std::string line;
    for (int number = 1; std::getline(script, line); ++number) {
        try {
            if (const auto answer = driver.run(line))
                fmt::print("= {}\n", StringUtil::narrow(answer->Stringify()));
            // Lets a program reading through a pipe see each answer before it sends the next line.
            std::fflush(stdout);
        } catch (const Driver::Failure& failure) {
            std::fflush(stdout);
            fmt::print(stderr, "line {}: {}: {}\n{}", number, line, failure.what(), Driver::describeScreen());
            return EXIT_FAILURE;
        }
    }
    return EXIT_SUCCESS;
}

}  // namespace

int main(int argc, char** argv) try {
    shareHeapsBetweenThreads();
    auto parsed = Options::parse(Options::Program::Drive, argc, argv);
    if (const int* status = std::get_if<int>(&parsed)) return *status;
    auto& options = std::get<Options>(parsed);

    // Declared before the driver, so it is destroyed after it and the folder outlasts the driver.
    std::optional<TemporaryFolder> temporary;
    if (options.dataFolder.empty()) options.dataFolder = temporary.emplace().path();
    std::ifstream file;
    if (!options.script.empty()) file.open(options.script);
    // A stream that was never opened is still good, so this passes when the script is standard
    // input.
    if (!file) throw std::runtime_error("cannot read " + options.script);

    Driver driver(options);
    return play(driver, options.script.empty() ? std::cin : file);
} catch (const std::exception& error) {
    fmt::print(stderr, "torvixer-drive: {}\n", error.what());
    return EXIT_FAILURE;
}
