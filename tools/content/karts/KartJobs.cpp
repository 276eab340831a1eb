/*
 * Registers one job for every pairing of kart class and livery, 3 times 12 in all. Each job builds
 * its own model, slices it, and puts the slices on a sheet together with the fire and wings
 * frames, which are cut from strips.
 */
#include "content/karts/KartJobs.h"

#include <fmt/core.h>

#include "content/karts/KartSlices.h"
#include "content/kit/Build.h"
#include "content/kit/Sheet.h"
#include "content/kit/Svg.h"

namespace torvixer::content {
namespace {

constexpr int FIRE_FRAMES = 4;
constexpr int WINGS_FRAMES = 3;

std::string frameName(const std::string& prefix, int index) {
    // Indices count from 0 and file names from 1, so index 0 of "kart1_blue" becomes
    // "kart1_blue_0001.png".
    return fmt::format("{}_{:04}.png", prefix, index + 1);
}

/// `strip` holds the frames side by side.
void addAnimation(Sheet& sheet, const std::string& prefix, const Canvas& strip, int frames) {
    // The division rounds down: a strip 130 pixels wide with 4 frames gives frames of 32 and
    // leaves the last 2 columns out. Strips should therefore divide evenly at each scale.
    const int width = strip.width() / frames;
    for (int frame = 0; frame < frames; ++frame) {
        sheet.add(frameName(prefix, frame), strip.cropped({frame * width, 0, width, strip.height()}));
    }
}

void writeKartSheets(Job& job, const std::string& name, const KartModel& model) {
    const KartSlices slices(model);
    const Svg fire = Svg::load(job.input("karts/fire.svg"));
    const Svg wings = Svg::load(job.input("karts/wings.svg"));
    writeSheetAndTwin(job, "package/" + name, [&](Sheet& sheet, int scale) {
        for (int slice = 0; slice < KartSlices::COUNT; ++slice) {
            sheet.add(frameName(name, slice), slices.picture(slice, scale));
        }
        addAnimation(sheet, name + "_fire", fire.render(scale), FIRE_FRAMES);
        addAnimation(sheet, name + "_wings", wings.render(scale), WINGS_FRAMES);
    });
}

}  // namespace

void addKartJobs(Build& build) {
    for (int type = 1; type <= std::ssize(KART_CLASSES); ++type) {
        for (int variant = 1; variant <= std::ssize(KART_LIVERIES); ++variant) {
            const std::string name = fmt::format("kart{}_{}", type, KART_LIVERIES[variant - 1]);
            // Captured by value, because the loop's variables are gone by the time the job runs.
            // The model, too, is built only then, inside the job that needs its inputs.
            build.add("karts/" + name,
                      [=](Job& job) { writeKartSheets(job, name, KartModel(job, type, variant)); });
        }
    }
}

}  // namespace torvixer::content
