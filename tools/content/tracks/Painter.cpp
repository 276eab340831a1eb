/*
 * Paints ribbons by bending a straight picture along rungs, and pieces by stamping a picture at a
 * position and angle. Both fetch their picture from a cache that renders it on first use, under a
 * key that includes the shadow's height, where 0 stands for the drawing itself. These pictures
 * have kDetail pixels to a point, which is undone on the way to the map, while patterns are
 * rendered at the canvas's own scale.
 */
#include "content/tracks/Painter.h"

#include <algorithm>
#include <array>

namespace torvixer::content {
namespace {

/// Pixels to a point in the pictures that are turned or bent, which blurs them a little.
constexpr double kDetail = 1.25;
/// Room above and below a ribbon's cell, for ink that leaves it and for the blur of its shadow.
constexpr double kRibbonMargin = 12;
constexpr MapPoint kShadowDirection{0.7, 0.7};

using Triangle = std::array<MapPoint, 3>;

double softnessOf(double height) {
    return 1.5 + height / 7;
}

// Maps (0, 0), (1, 0) and (0, 1) onto the three corners; the initialiser follows cairo's field
// order xx, yx, xy, yy, x0, y0.
cairo_matrix_t matrixOnto(const Triangle& corners) {
    const MapPoint first = corners[1] - corners[0];
    const MapPoint second = corners[2] - corners[0];
    return {first.x, first.y, second.x, second.y, corners[0].x, corners[0].y};
}

/// Fills a triangle of the map with a triangle of the current source.
void fillMapped(const Canvas& canvas, const Triangle& onMap, const Triangle& inPicture) {
    cairo_matrix_t mapping = matrixOnto(onMap);
    // The determinant is twice the triangle's area. Slivers under half a square point are skipped,
    // which also keeps a matrix without an inverse from the next call.
    if (std::abs(mapping.xx * mapping.yy - mapping.xy * mapping.yx) < 1) return;
    cairo_matrix_invert(&mapping);
    const cairo_matrix_t toPicture = matrixOnto(inPicture);
    // Cairo wants the matrix from the map to the picture, so a point goes back from the map to the
    // unit triangle and then on into the picture.
    cairo_matrix_multiply(&mapping, &mapping, &toPicture);
    cairo_pattern_set_matrix(cairo_get_source(canvas.cr()), &mapping);
    trace(canvas, {onMap.begin(), onMap.end()});
    cairo_fill(canvas.cr());
}

/// How far each rung lies along the middle of the ribbon.
std::vector<double> distancesAlong(const std::vector<Rung>& rungs) {
    std::vector<double> distances{0};
    for (std::size_t index = 1; index < rungs.size(); ++index) {
        const Rung& from = rungs[index - 1];
        const Rung& to = rungs[index];
        distances.push_back(distances.back() + (to.top + to.bottom - from.top - from.bottom).length() / 2);
    }
    return distances;
}

/// Blurs three repeats and keeps the middle one, so that the shadow repeats too.
Canvas ribbonShadow(const Canvas& picture, ColorF color, double softness) {
    Canvas three(3 * picture.width(), picture.height());
    for (int repeat = 0; repeat < 3; ++repeat) three.draw(picture, repeat * picture.width());
    return three.shadow(color, softness).cropped({picture.width(), 0, picture.width(), picture.height()});
}

}  // namespace

void trace(const Canvas& canvas, const Loop& loop) {
    cairo_new_sub_path(canvas.cr());
    for (const MapPoint point : loop) cairo_line_to(canvas.cr(), point.x, point.y);
    cairo_close_path(canvas.cr());
}

void Painter::use(const Fill& fill, double angle) {
    if (fill.pattern.empty()) return canvas.setColor(fill.color);
    if (!patterns.contains(fill.pattern)) {
        patterns.emplace(fill.pattern, location.drawings.pattern(fill.pattern, scale));
    }
    cairo_set_source_surface(canvas.cr(), patterns.at(fill.pattern).surface(), 0, 0);
    cairo_matrix_t toPixels;
    cairo_matrix_init_scale(&toPixels, scale, scale);
    // The matrix leads from the map to the pattern, so turning it by -angle turns the pattern by
    // angle.
    cairo_matrix_rotate(&toPixels, -angle);
    cairo_pattern_t* source = cairo_get_source(canvas.cr());
    cairo_pattern_set_matrix(source, &toPixels);
    cairo_pattern_set_extend(source, CAIRO_EXTEND_REPEAT);
    cairo_pattern_set_filter(source, angle == 0 ? CAIRO_FILTER_NEAREST : CAIRO_FILTER_BILINEAR);
}

void Painter::ribbon(const std::string& drawing, const std::vector<Rung>& rungs, double height) {
    const Size cell = location.drawings.cellSize(drawing);
    if (height > 0) bend(ribbonPicture(drawing, height), cell, rungs, kShadowDirection * height);
    bend(ribbonPicture(drawing, 0), cell, rungs, {});
}

void Painter::piece(const Piece& piece) {
    stamp(piecePicture(piece.drawing, piece.scale, 0), piece.position, piece.angle);
}

void Painter::shadowOf(const Piece& piece) {
    // A height of 20 at scale 0.5 makes 10, so the shadow moves 7 right and 7 down. The result
    // must be above 0, as the picture kept under 0 is the drawing itself.
    const double height = piece.height * piece.scale;
    stamp(piecePicture(piece.drawing, piece.scale, height), piece.position + kShadowDirection * height,
          piece.angle);
}

// The reference stays valid while more pictures are added, since std::map does not move its
// elements.
const Canvas& Painter::ribbonPicture(const std::string& drawing, double height) {
    const std::pair key{drawing, height};
    if (!ribbons.contains(key)) {
        Canvas picture = location.drawings.ribbon(drawing, kDetail, kRibbonMargin);
        if (height > 0) picture = ribbonShadow(picture, location.shadow, softnessOf(height) * kDetail);
        ribbons.emplace(key, std::move(picture));
    }
    return ribbons.at(key);
}

const Canvas& Painter::piecePicture(const std::string& drawing, double pieceScale, double height) {
    const std::tuple key{drawing, pieceScale, height};
    if (!pieces.contains(key)) {
        // Room for three times the blur, divided by the scale because the drawing is rendered at
        // that scale: height 14 and scale 0.5 give 10.5 / 0.5 = 21.
        const double margin = std::ceil(3 * softnessOf(height) / pieceScale);
        Canvas picture = location.drawings.piece(drawing, kDetail * pieceScale, margin);
        if (height > 0) picture = picture.shadow(location.shadow, softnessOf(height) * kDetail);
        pieces.emplace(key, std::move(picture));
    }
    return pieces.at(key);
}

/// The triangles are not antialiased, so they meet without seams; the picture's clear margin softens the
/// ribbon's own edges.
void Painter::bend(const Canvas& picture, Size cell, const std::vector<Rung>& rungs, MapPoint shift) {
    const SavedState saved(canvas);
    // Cairo ties a source to the transformation in force when it is set, so the shift must come
    // before the source.
    cairo_translate(canvas.cr(), shift.x, shift.y);
    cairo_set_antialias(canvas.cr(), CAIRO_ANTIALIAS_NONE);
    cairo_set_source_surface(canvas.cr(), picture.surface(), 0, 0);
    cairo_pattern_set_extend(cairo_get_source(canvas.cr()), CAIRO_EXTEND_REPEAT);
    cairo_pattern_set_filter(cairo_get_source(canvas.cr()), CAIRO_FILTER_BILINEAR);

    const auto withMargin = [&](const Rung& rung) {
        // The picture is taller than the cell, so the rungs grow in proportion: with a cell 24
        // high, a rung 48 long gains 24 at each end.
        const MapPoint margin = (rung.bottom - rung.top) * (kRibbonMargin / cell.height);
        return Rung{rung.top - margin, rung.bottom + margin};
    };
    const std::vector<double> distances = distancesAlong(rungs);
    // Rounding lets the ribbon end on a whole repeat, so a closed one meets itself: 1030 points of
    // a 100-point cell make 10 repeats, stretched to 103 points each.
    const double repeats = std::max(1.0, std::round(distances.back() / cell.width));
    const double pixelsPerPoint = repeats * picture.width() / distances.back();
    const double bottom = picture.height();
    for (std::size_t index = 1; index < rungs.size(); ++index) {
        const Rung from = withMargin(rungs[index - 1]);
        const Rung to = withMargin(rungs[index]);
        // Only the left end is wrapped; the right may pass the picture's width, where the
        // repeating source carries on.
        const double left = std::fmod(distances[index - 1] * pixelsPerPoint, picture.width());
        const double right = left + (distances[index] - distances[index - 1]) * pixelsPerPoint;
        // Three corners fix an affine mapping, so each four-sided stretch is drawn as two
        // triangles that share a diagonal.
        fillMapped(canvas, {from.top, to.top, from.bottom}, {{{left, 0}, {right, 0}, {left, bottom}}});
        fillMapped(canvas, {to.bottom, to.top, from.bottom}, {{{right, bottom}, {right, 0}, {left, bottom}}});
    }
}

void Painter::stamp(const Canvas& picture, MapPoint position, double angle) {
    const SavedState saved(canvas);
    cairo_translate(canvas.cr(), position.x, position.y);
    cairo_rotate(canvas.cr(), angle);
    cairo_scale(canvas.cr(), 1 / kDetail, 1 / kDetail);
    // The offset is in picture pixels, since the scale is already set; it puts the picture's
    // centre on the position, round which it turns.
    cairo_set_source_surface(canvas.cr(), picture.surface(), -picture.width() / 2.0, -picture.height() / 2.0);
    cairo_pattern_set_filter(cairo_get_source(canvas.cr()), CAIRO_FILTER_BILINEAR);
    cairo_paint(canvas.cr());
}

}  // namespace torvixer::content
