/*
 * Runs driver commands for tests: play() takes a script line by line and throws at the first
 * failure, while can() tries one command and reports failure as false.
 */
#include "support/Journey.h"

#include <fmt/core.h>

#include "engine/io/Files.h"
#include "engine/io/Notation.h"

namespace torvixer {
namespace {

// Replaces any data folder the caller has set.
Options inTestFolder(Options options) {
    options.dataFolder = Files::writablePath();
    return options;
}

}  // namespace

Journey::Journey(Options options) : driver_(inTestFolder(std::move(options))) {
    driver_.run("draw off");
}

JSONValuePtr Journey::play(std::string_view script) {
    JSONValuePtr last;
    for (const std::string_view line : split(script, "\n")) {
        try {
            // A command without an answer leaves the previous one in place, so play() returns the
            // last answer given, or null if there was none.
            if (auto answer = driver_.run(line)) last = std::move(answer);
        } catch (const Driver::Failure& failure) {
            throw std::runtime_error(
                fmt::format("{}: {}\n{}", line, failure.what(), Driver::describeScreen()));
        }
    }
    return last;
}

bool Journey::can(std::string_view command) {
    try {
        driver_.run(command);
        return true;
    } catch (const Driver::Failure&) {
        return false;
    }
}

}  // namespace torvixer
