/*
 * Builds the whole line first, so that a single fputs call writes it.
 */
#include "engine/io/Log.h"

#include <fmt/core.h>

#include <cstdio>

namespace torvixer::Log {

void write(std::string_view tag, std::string_view message) {
    std::fputs(fmt::format("{}: {}\n", tag, message).c_str(), stderr);
}

}  // namespace torvixer::Log
