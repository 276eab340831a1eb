/*
 * Registers three jobs that turn the sections of one settings file into sheets, loose pictures and
 * bitmap fonts in the package. Each job loads that file for itself through the section helper, so
 * none depends on another having run.
 */
#include "content/hud/HudJobs.h"

#include "content/hud/BitmapFont.h"
#include "content/kit/Build.h"
#include "content/kit/Sheet.h"
#include "content/kit/Source.h"
#include "content/kit/Svg.h"

namespace torvixer::content {
namespace {

Source section(Job& job, std::string_view name) {
    const Source source = Source::load(job.input("hud/hud.toml"));
    source.allowOnly({"sheets", "pictures", "fonts"});
    return source[name];
}

Canvas render(Job& job, const Source& drawing, int scale) {
    return Svg::load(job.input("hud/" + drawing.text())).render(scale);
}

void writeSheets(Job& job) {
    for (const auto& [name, frames] : section(job, "sheets").entries()) {
        // Drawings are rendered inside the callback, at the scale it is handed, so a larger sheet
        // is drawn from the vector source and not stretched from a smaller one.
        writeSheetAndTwin(job, "package/" + name, [&job, list = frames.entries()](Sheet& sheet, int scale) {
            for (const auto& [frame, drawing] : list) sheet.add(frame + ".png", render(job, drawing, scale));
        });
    }
}

void writePictures(Job& job) {
    for (const auto& [name, picture] : section(job, "pictures").entries()) {
        picture.allowOnly({"drawing", "twin"});
        job.write("package/" + name + ".png", render(job, picture["drawing"], 1).png());
        // A picture without a "twin" entry counts as false and gets only the plain file. With it,
        // the drawing is rendered a second time at scale 2 under the "-hd" name.
        if (picture["twin"].flag(false)) {
            job.write("package/" + name + "-hd.png", render(job, picture["drawing"], 2).png());
        }
    }
}

void writeFonts(Job& job) {
    for (const auto& [name, font] : section(job, "fonts").entries())
        writeBitmapFont(job, "package/" + name, font);
}

}  // namespace

void addHudJobs(Build& build) {
    build.add("hud/sheets", writeSheets);
    build.add("hud/pictures", writePictures);
    build.add("hud/fonts", writeFonts);
}

}  // namespace torvixer::content
