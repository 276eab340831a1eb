/*
 * Writes a row of a table cell by cell, finding each label by its column and row number.
 */
#include "screens/TableRow.h"

#include <fmt/core.h>

#include "core/ui/DravoMenuScene.h"

namespace torvixer {

void fillTableRow(const DravoMenuScene& screen, int row, const TableCell& name,
                  std::initializer_list<TableCell> others, Color color) {
    const auto fill = [&](const TableCell& cell) {
        Label* label = screen.getTextByName(fmt::format("{}{}_txt", cell.column, row));
        if (!label) return;
        // The name decides for all cells, so a time beside an empty name is not shown.
        label->setText(name.text.empty() ? std::string_view() : cell.text);
        label->setColor(color);
    };
    fill(name);
    for (const TableCell& cell : others) fill(cell);
}

}  // namespace torvixer
