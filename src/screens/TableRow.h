#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "engine/scene/Geometry.h"

namespace torvixer {

class DravoMenuScene;

struct TableCell {
    /// The text element's name up to the row's number: "time" for "time3_txt".
    std::string_view column;
    std::string text;
};

/// Fills one row of a table of drivers: `name` and the other cells beside it. A row without a name is blank.
/// Columns that the layout lacks are passed over.
void fillTableRow(const DravoMenuScene& screen, int row, const TableCell& name,
                  std::initializer_list<TableCell> others, Color color = {});

}  // namespace torvixer
