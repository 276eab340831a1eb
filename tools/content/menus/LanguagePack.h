#pragma once

#include <string>

#include "content/kit/Build.h"

namespace torvixer::content {

/// Merges the XML files in texts/`language` into its packs for the server. English also goes into the app
/// package. The texts are also served loose, under the country's code, for the language test screen.
void writeLanguagePacks(Job& job, const std::string& language);

}  // namespace torvixer::content
