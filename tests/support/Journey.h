#pragma once

#include <string_view>

#include "drive/Driver.h"

namespace torvixer {

/// The whole game under the scripted player, for a test that has to look behind the screen between commands.
/// It plays in the test's writable folder, and starts with drawing off.
class Journey {
public:
    explicit Journey(Options options = {});

    /// Runs the lines and gives the last answer. A failure ends the test with the screen's elements.
    JSONValuePtr play(std::string_view script);
    /// Whether the one command succeeds.
    bool can(std::string_view command);

private:
    Driver driver_;
};

}  // namespace torvixer
