#pragma once

#include <set>
#include <string>

namespace torvixer {

/// The sanitizer looks for faults of the code, and more tracks or languages would show it no more code.
#ifdef __SANITIZE_ADDRESS__
constexpr bool kSampleContentOnly = true;
#else
constexpr bool kSampleContentOnly = false;
#endif

/// The codes of the language packs on the local server; English even before the content is built.
std::set<std::string> builtLanguages();

}  // namespace torvixer
