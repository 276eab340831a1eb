/*
 * Registers the build jobs for texts, menus and codes. addMenuJobs makes one job for each language
 * folder and each layout, so that each can be built by itself. A layout's job reads its file,
 * writes its package through writePackage if it has elements, and writes its loose pictures.
 */
#include "content/menus/MenuJobs.h"

#include "content/kit/Build.h"
#include "content/menus/LanguagePack.h"
#include "content/menus/MenuPackage.h"

namespace torvixer::content {

namespace {

void writePackage(Job& job, const Theme& theme, const Source& layout, const std::string& file) {
    const Source entries = layout["elements"];
    const MenuPackage package(job, theme, entries, MenuPackage::Edition::Player);
    const Source served = layout["server_folder"];
    const std::string folder = served ? std::string(kServerRoot) + "/" + served.text() : "package";
    job.write(folder + "/" + file, package.zip());
    // The developer edition is built from the same entries, and only when the player package
    // reports elements meant for it.
    if (package.hasDeveloperElements()) {
        job.write("developer/" + file,
                  MenuPackage(job, theme, entries, MenuPackage::Edition::Developer).zip());
    }
}

void buildLayout(Job& job, const std::string& path) {
    const Source layout = Source::load(job.input(path));
    layout.allowOnly({"elements", "pictures", "server_folder"});
    const Theme theme(job);
    if (layout["elements"]) writePackage(job, theme, layout, stemOf(path) + ".zip");
    renderLoosePictures(job, theme, layout["pictures"],
                        [&](const std::string& file, const Bytes& png) { job.write(file, png); });
}

}  // namespace

void addMenuJobs(Build& build) {
    for (const std::string& path : build.list("texts")) {
        const std::string language = stemOf(path);
        // A name with a dot is a file, such as texts/pack.toml, and not a language folder.
        if (path.find('.') != path.npos) continue;
        // The job takes copies, since `language` and `path` belong to one turn of the loop.
        build.add("texts/" + language, [=](Job& job) { writeLanguagePacks(job, language); });
    }
    for (const std::string& path : build.list("menus", ".toml")) {
        if (stemOf(path) == "theme") continue;
        build.add("menus/" + stemOf(path), [=](Job& job) { buildLayout(job, path); });
    }
    // Beside the server's tree, where no request reaches it.
    build.add("codes", [](Job& job) { job.write("codes.txt", readFile(job.input("codes.txt"))); });
}

}  // namespace torvixer::content
