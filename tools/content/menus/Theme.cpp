/*
 * Reads the palette and looks from one source and adds the drawings found through the job.
 */
#include "content/menus/Theme.h"

#include "content/kit/Build.h"

namespace torvixer::content {

// Delegates so that both members come from one loaded source.
Theme::Theme(Job& job) : Theme(job, Source::load(job.input("menus/theme.toml"))) {}

Theme::Theme(Job& job, const Source& source) : palette(source["palette"]), looks(source["looks"]) {
    source.allowOnly({"palette", "looks"});
    for (const std::string& path : job.inputsIn("menus/drawings", ".svg")) drawings.addFile(path);
}

}  // namespace torvixer::content
