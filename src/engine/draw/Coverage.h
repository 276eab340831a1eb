#pragma once

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "engine/draw/Image.h"
#include "engine/scene/Geometry.h"

namespace torvixer {

/// Which square cells of a picture show anything. A software renderer spends as much on a transparent pixel
/// as on any other, so a large picture with transparent stretches, such as a panel with gaps, is drawn as
/// the parts that show. A cell shows when a pixel in it or next to it has any alpha: linear filtering mixes
/// the neighbours in, so a sample point in a cell that does not show mixes only invisible pixels, which
/// premultiplied blending leaves without a trace.
class Coverage {
public:
    static constexpr int kCellPixels = 16;

    /// Nothing for a picture of a single cell or in which every cell shows: there is nothing to leave out.
    static std::optional<Coverage> of(const Image& image);

    int columns() const { return columns_; }
    int rows() const { return rows_; }
    bool shows(int column, int row) const {
        return shown_[static_cast<std::size_t>(row) * columns_ + column];
    }

    /// Calls `draw(left, top, right, bottom)` for each part of `source` that shows, in pixels with y down:
    /// one rectangle for each run of showing cells in a band of cell rows that are alike. The parts do not
    /// overlap, and two bands meet at the very same edge value, so that no pixel is drawn twice.
    template <class Draw>
    void forEachPartThatShows(Rect source, Draw draw) const;

private:
    Coverage(int columns, int rows) : columns_(columns), rows_(rows), shown_(columns * rows) {}

    bool rowsAreAlike(int row, int other, int firstColumn, int endColumn) const;
    void show(int column, int row) { shown_[static_cast<std::size_t>(row) * columns_ + column] = 1; }

    int columns_;
    int rows_;
    std::vector<std::uint8_t> shown_;
};

template <class Draw>
void Coverage::forEachPartThatShows(Rect source, Draw draw) const {
    constexpr auto kCell = static_cast<float>(kCellPixels);
    const float sourceRight = source.x + source.width;
    const float sourceBottom = source.y + source.height;
    const auto cellAt = [](float pixels, int cells) {
        return std::clamp(static_cast<int>(pixels / kCell), 0, cells);
    };
    const auto cellAfter = [](float pixels, int cells) {
        return std::clamp(static_cast<int>(std::ceil(pixels / kCell)), 0, cells);
    };
    const int firstColumn = cellAt(source.x, columns_);
    const int endColumn = cellAfter(sourceRight, columns_);
    const int endRow = cellAfter(sourceBottom, rows_);
    for (int row = cellAt(source.y, rows_); row < endRow;) {
        int endBand = row + 1;
        while (endBand < endRow && rowsAreAlike(row, endBand, firstColumn, endColumn)) ++endBand;
        const float top = std::max(source.y, static_cast<float>(row) * kCell);
        const float bottom = std::min(sourceBottom, static_cast<float>(endBand) * kCell);
        for (int column = firstColumn; column < endColumn; ++column) {
            if (!shows(column, row)) continue;
            const int first = column;
            while (column + 1 < endColumn && shows(column + 1, row)) ++column;
            draw(std::max(source.x, static_cast<float>(first) * kCell), top,
                 std::min(sourceRight, static_cast<float>(column + 1) * kCell), bottom);
        }
        row = endBand;
    }
}

}  // namespace torvixer
