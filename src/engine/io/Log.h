#pragma once

#include <string_view>

namespace torvixer::Log {

/// Writes one line to standard error. Lines from different threads do not mix.
void write(std::string_view tag, std::string_view message);

}  // namespace torvixer::Log
