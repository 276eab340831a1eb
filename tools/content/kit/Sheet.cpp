/*
 * Collects trimmed pictures, packs them into one sheet and describes their places in a property
 * list. `add` keeps `frames` and `pictures` in step by index, and `pack` relies on that when it
 * draws. It works on a copy of the frames, so a sheet can be packed again after more pictures are
 * added.
 */
#include "content/kit/Sheet.h"

#include <algorithm>
#include <stdexcept>

#include "content/kit/Build.h"
#include "content/kit/Plist.h"

namespace torvixer::content {

namespace {

constexpr int kBleedPixels = 1;
constexpr int kSmallestSide = 32;
constexpr int kLargestSide = 4096;

/// Keeps one clear pixel around the ink where there is one, so that turned sprites have soft edges.
PixelRect trimmedBounds(const Canvas& picture) {
    // Ink from x = 3 to 6 in a picture 10 wide keeps 2 to 7, a width of 6. A picture without ink
    // keeps one clear pixel, as its bounds are all zero.
    const PixelRect ink = picture.inkBounds();
    const int left = std::max(0, ink.x - 1), top = std::max(0, ink.y - 1);
    return {left, top, std::min(picture.width(), ink.x + ink.width + 1) - left,
            std::min(picture.height(), ink.y + ink.height + 1) - top};
}

/// Lays the frames out in rows, tallest first. False if they do not fit.
bool placeInRows(std::vector<Sheet::Frame>& frames, int width, int height) {
    std::vector<PixelRect*> places;
    places.reserve(frames.size());
    for (auto& frame : frames) places.push_back(&frame.place);
    // Sorting pointers leaves the frames themselves in the order of their pictures. Equal heights
    // keep their order too.
    std::ranges::stable_sort(places, std::greater{}, &PixelRect::height);
    int x = 0, y = 0, bottom = 0;
    for (PixelRect* place : places) {
        const int across = place->width + 2 * kBleedPixels;
        // The new row starts below the tallest frame so far. A frame wider than the sheet still
        // overruns it at x = 0 and is caught by the check below.
        if (x + across > width) x = 0, y = bottom;
        place->x = x + kBleedPixels;
        place->y = y + kBleedPixels;
        x += across;
        bottom = std::max(bottom, y + place->height + 2 * kBleedPixels);
        if (x > width || bottom > height) return false;
    }
    return true;
}

void drawWithBleed(Canvas& sheet, const Canvas& picture, PixelRect place) {
    cairo_set_source_surface(sheet.cr(), picture.surface(), place.x, place.y);
    // Padding repeats the picture's edge pixels into the bleed. It applies to the current source,
    // so it has to follow the call that sets it.
    cairo_pattern_set_extend(cairo_get_source(sheet.cr()), CAIRO_EXTEND_PAD);
    cairo_rectangle(sheet.cr(), place.x - kBleedPixels, place.y - kBleedPixels,
                    place.width + 2 * kBleedPixels, place.height + 2 * kBleedPixels);
    cairo_fill(sheet.cr());
}

}  // namespace

void Sheet::add(std::string name, const Canvas& picture) {
    if (std::ranges::count(frames, name, &Frame::name))
        throw std::runtime_error("two frames are named " + name);
    const PixelRect kept = trimmedBounds(picture);
    // Until packing, `place` holds the bounds within the original picture; `placeInRows` replaces
    // x and y and reads the width and height.
    frames.push_back({std::move(name), Size{float(picture.width()), float(picture.height())},
                      Point{float(kept.x), float(kept.y)}, kept});
    pictures.push_back(picture.cropped(kept));
}

Sheet::Packed Sheet::pack() const {
    std::vector<Frame> placed = frames;
    int width = kSmallestSide, height = kSmallestSide;
    while (!placeInRows(placed, width, height)) {
        (width == height ? width : height) *= 2;
        // The sides grow in turn: 32 x 32, 64 x 32, 64 x 64. The width is never the smaller one,
        // so checking it covers both.
        if (width > kLargestSide) throw std::runtime_error("the frames do not fit on one sheet");
    }
    Canvas picture(width, height);
    for (std::size_t i = 0; i < placed.size(); ++i) drawWithBleed(picture, pictures[i], placed[i].place);
    return {std::move(picture), std::move(placed)};
}

std::string Sheet::Packed::plist() const {
    Plist all = Plist::dict();
    for (const auto& [name, size, offset, place] : frames) {
        const Rect rect{float(place.x), float(place.y), float(place.width), float(place.height)};
        all.set(name, Plist::dict().set("rect", rect).set("size", size).set("offset", offset));
    }
    return Plist::dict().set("frames", std::move(all)).xml();
}

void Sheet::write(Job& job, const std::string& base) const {
    const Packed packed = pack();
    job.write(base + ".png", packed.picture.png());
    job.write(base + ".plist", packed.plist());
}

void writeSheetAndTwin(Job& job, const std::string& base,
                       const std::function<void(Sheet&, int scale)>& draw) {
    for (const int scale : {1, 2}) {
        // A fresh sheet for each scale lets both use the same frame names. They are packed
        // separately, so places in the twin need not be double those in the first.
        Sheet sheet;
        draw(sheet, scale);
        sheet.write(job, scale == 1 ? base : base + "-hd");
    }
}

}  // namespace torvixer::content
