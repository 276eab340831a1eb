/*
 * Collects the two-letter codes of the language packs in the server's content folder, starting
 * from English.
 */
#include "support/BuiltContent.h"

#include <filesystem>

#include "support/TestFiles.h"

namespace torvixer {

std::set<std::string> builtLanguages() {
    std::set<std::string> languages = {"en"};
    std::error_code notBuiltYet;
    // With an error code passed, a missing folder gives an empty loop instead of an exception.
    for (const auto& pack :
         std::filesystem::directory_iterator(contentFolder() + "server/languages", notBuiltYet)) {
        // "de.zip" and "de-hd.zip" both become "de", which the set keeps once.
        languages.insert(pack.path().stem().string().substr(0, 2));
    }
    return languages;
}

}  // namespace torvixer
