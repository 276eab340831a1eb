#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace torvixer::content {

/// The content of a file, text or binary.
using Bytes = std::string;

/// Throws, as everything in the builder does when it fails.
Bytes readFile(const std::string& path);
/// Makes the folders above the file, which appears whole or not at all.
void writeFile(const std::string& path, std::string_view bytes);

/// "music/at.toml" gives "at".
std::string stemOf(const std::string& path);
std::uint64_t hashOf(std::string_view bytes);

}  // namespace torvixer::content
