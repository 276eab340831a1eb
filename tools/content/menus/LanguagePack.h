#pragma once

#include <string>

#include "content/menus/Theme.h"

namespace torvixer::content {

/// The language that ships in the app package, and that the others fall back on.
constexpr std::string_view kBuiltInLanguage = "en";

/// Merges the XML files in texts/`language`.
Texts readTexts(Job& job, const std::string& language);

/// Writes a language's packs for the server, and that of the built-in language also into the app package.
/// The texts are also served loose, under the country's code, for the language test screen.
void writeLanguagePacks(Job& job, const std::string& language);

}  // namespace torvixer::content
