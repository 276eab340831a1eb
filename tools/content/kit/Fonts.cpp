/*
 * Decides which fonts drawings can see and which ones go into the package. The two lists are
 * separate: one is loaded into a Fontconfig configuration of its own, the other is copied by a
 * job.
 */
#include "content/kit/Fonts.h"

#include <fmt/format.h>
#include <fontconfig/fontconfig.h>

#include <mutex>
#include <stdexcept>

#include "content/kit/Build.h"

namespace torvixer::content {

namespace {

// `kRobotoFolder` is built from this string, so this one has to be defined first.
const std::string kCondensedFolder = "/usr/share/fonts/truetype/roboto/unhinted/";
const std::string kRobotoFolder = kCondensedFolder + "RobotoTTF/";
const std::string kDroidFolder = "/usr/share/fonts/truetype/droid/";

void addFont(FcConfig* config, const std::string& path) {
    if (!FcConfigAppFontAddFile(config, reinterpret_cast<const FcChar8*>(path.c_str()))) {
        throw std::runtime_error(path + ": the font is missing");
    }
}

void installFonts() {
    // A newly created configuration knows no system fonts, so text can use just the files added
    // below.
    FcConfig* config = FcConfigCreate();
    for (const std::string style : {"Bold", "BoldItalic", "Regular"}) {
        addFont(config, fmt::format("{}RobotoCondensed-{}.ttf", kCondensedFolder, style));
    }
    for (const std::string style : {"Regular", "Medium", "Bold", "BoldItalic", "Black", "BlackItalic"}) {
        addFont(config, fmt::format("{}Roboto-{}.ttf", kRobotoFolder, style));
    }
    FcConfigSetCurrent(config);
    FcConfigDestroy(config);
}

}  // namespace

void useOnlyOurFonts() {
    // If a font is missing, the exception leaves the flag unset and the next call tries again.
    static std::once_flag once;
    std::call_once(once, installFonts);
}

void addFontJobs(Build& build) {
    build.add("fonts", [](Job& job) {
        const auto copy = [&](const std::string& folder, const std::string& name) {
            job.write("package/fonts/" + name, readFile(job.input(folder + name)));
        };
        copy(kCondensedFolder, "RobotoCondensed-Bold.ttf");
        copy(kRobotoFolder, "Roboto-Regular.ttf");
        // This one is packaged but not installed for drawings above.
        copy(kDroidFolder, "DroidSansFallbackFull.ttf");
    });
}

}  // namespace torvixer::content
