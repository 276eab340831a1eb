/*
 * Looks up SVG elements by id across several files and renders them to canvases, either as single
 * pieces or as tiles that repeat without a seam. Sizes come from areaOf, which rounds an element's
 * bounds to whole points and remembers them, so sizes asked for and canvases drawn agree.
 */
#include "content/tracks/Drawings.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace torvixer::content {
namespace {

Rect grown(Rect area, double across, double down) {
    const auto x = static_cast<float>(across), y = static_cast<float>(down);
    return {area.x - x, area.y - y, area.width + 2 * x, area.height + 2 * y};
}

}  // namespace

std::string Drawings::checked(const Source& name) const {
    std::string id = name.text();
    if (std::ranges::none_of(files, [&](const Svg& file) { return file.has(id); })) {
        name.fail(fmt::format("no drawing has the id \"{}\"", id));
    }
    return id;
}

// Both measuring and drawing come through here, so an id found in two files has its size and its
// ink from the same one.
const Svg& Drawings::fileOf(const std::string& id) const {
    for (const Svg& file : files) {
        if (file.has(id)) return file;
    }
    throw std::runtime_error(fmt::format("neither props.svg nor common.svg has an element \"{}\"", id));
}

Rect Drawings::areaOf(const std::string& id) const {
    // The map is mutable: the first request for an id measures it and stores the result, even
    // though the method is const.
    if (const auto known = areas.find(id); known != areas.end()) return known->second;
    const Rect ink = fileOf(id).bounds(id);
    return areas[id] = {std::round(ink.x), std::round(ink.y), std::round(ink.width), std::round(ink.height)};
}

Canvas Drawings::piece(const std::string& id, double scale, double margin, int resolution) const {
    const Rect area = grown(areaOf(id), margin, margin);
    // Rounds before multiplying. A width of 21 at scale 0.5 gives 11 pixels, and 22 at resolution
    // 2, where rounding last would give 21.
    Canvas picture(resolution * std::lround(area.width * scale),
                   resolution * std::lround(area.height * scale));
    {
        const SavedState saved(picture);
        // Scales by the rounded pixel size rather than by `scale`, so that the area fills the
        // canvas exactly. The translation comes second and is therefore in points of the drawing.
        cairo_scale(picture.cr(), picture.width() / area.width, picture.height() / area.height);
        cairo_translate(picture.cr(), -area.x, -area.y);
        fileOf(id).draw(picture, id);
    }
    return picture;
}

Canvas Drawings::pattern(const std::string& id, double scale) const {
    return repeated(id, scale, 0, 1);
}

Canvas Drawings::ribbon(const std::string& id, double scale, double margin) const {
    return repeated(id, scale, margin, 0);
}

/// Draws the cell, then what its neighbours, `rows` above and below, push into it.
Canvas Drawings::repeated(const std::string& id, double scale, double margin, int rows) const {
    const Rect cell = areaOf(id + "-cell");
    // The margin widens only top and bottom, since the sides must meet the next copy.
    const Rect area = grown(cell, 0, margin);
    Canvas picture(std::lround(area.width * scale), std::lround(area.height * scale));
    const auto drawShifted = [&](int column, int row) {
        const SavedState saved(picture);
        cairo_scale(picture.cr(), picture.width() / area.width, picture.height() / area.height);
        cairo_translate(picture.cr(), column * cell.width - area.x, row * cell.height - area.y);
        fileOf(id).draw(picture, id);
    };
    drawShifted(0, 0);
    for (int row = -rows; row <= rows; ++row) {
        for (int column = -1; column <= 1; ++column) {
            // The cell itself is already drawn; a second pass would darken its translucent ink and
            // soft edges.
            if (row != 0 || column != 0) drawShifted(column, row);
        }
    }
    return picture;
}

}  // namespace torvixer::content
