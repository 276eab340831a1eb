#pragma once

#include <string>
#include <vector>

/// The shell of scripts and tests: it only notes what the game asks of it.
namespace torvixer {

/// The Java method's name, then its arguments: {"trackEvent", path, title}, {"navigateToURL", url},
/// {"login"} or {"logout"}.
using ShellCall = std::vector<std::string>;

/// The calls since this was last asked, from any thread.
std::vector<ShellCall> takeShellCalls();

}  // namespace torvixer
