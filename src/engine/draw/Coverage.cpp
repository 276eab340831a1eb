/*
 * Marks the cells of a picture that have alpha in them or right beside them, and compares rows of
 * those marks. `of` goes through the pixels row by row; `forEachPartThatShows` later reads the
 * marks and joins equal rows by means of `rowsAreAlike`.
 */
#include "engine/draw/Coverage.h"

#include <cstring>

namespace torvixer {
namespace {

constexpr int kCell = Coverage::kCellPixels;

// Rounds up, so 17 pixels take two cells and the last may be partly filled.
int cellsFor(int pixels) {
    return (pixels + kCell - 1) / kCell;
}

/// Whether any pixel of the row from `left` up to `right` has alpha.
bool hasAlpha(const std::uint8_t* row, int left, int right) {
    for (int x = left; x < right; ++x) {
        if (row[static_cast<std::size_t>(x) * 4 + 3] != 0) return true;
    }
    return false;
}

}  // namespace

std::optional<Coverage> Coverage::of(const Image& image) {
    Coverage coverage(cellsFor(image.width), cellsFor(image.height));
    if (coverage.columns_ * coverage.rows_ < 2) return std::nullopt;
    for (int y = 0; y < image.height; ++y) {
        const std::uint8_t* row = &image.pixels[static_cast<std::size_t>(y) * image.width * 4];
        const int cellRow = y / kCell;
        // Only a cell's first and last pixel rows touch the cells above or below, so other rows
        // can skip a cell already marked.
        const bool nearAnotherRow = y % kCell == 0 || y % kCell == kCell - 1;
        for (int column = 0; column < coverage.columns_; ++column) {
            if (!nearAnotherRow && coverage.shows(column, cellRow)) continue;
            // The cell's own pixels and one more to either side.
            if (!hasAlpha(row, std::max(0, column * kCell - 1),
                          std::min(image.width, (column + 1) * kCell + 1)))
                continue;
            coverage.show(column, cellRow);
            // Alpha at x 15, y 16 marks four cells: columns 0 and 1 both look at it, and each also
            // marks row 0.
            if (y % kCell == 0 && cellRow > 0) coverage.show(column, cellRow - 1);
            if (y % kCell == kCell - 1 && cellRow + 1 < coverage.rows_) coverage.show(column, cellRow + 1);
        }
    }
    if (std::ranges::all_of(coverage.shown_, [](std::uint8_t shown) { return shown != 0; }))
        return std::nullopt;
    return coverage;
}

bool Coverage::rowsAreAlike(int row, int other, int firstColumn, int endColumn) const {
    const auto at = [&](int cellRow) {
        return &shown_[static_cast<std::size_t>(cellRow) * columns_ + firstColumn];
    };
    return std::memcmp(at(row), at(other), static_cast<std::size_t>(endColumn - firstColumn)) == 0;
}

}  // namespace torvixer
