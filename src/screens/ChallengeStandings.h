#pragma once

#include <string>
#include <vector>

namespace torvixer {

/// One row of a challenge's table. The rows past the last driver have no name.
struct Standing {
    int position = 0;
    std::string name;
    /// A best lap in hundredths of a second, or points.
    int score = 0;
};

/// Both sort the drivers afresh, and give a row for every place that a challenge can have.
std::vector<Standing> standingsByLap();
std::vector<Standing> standingsByPoints();

/// "1st" to "6th".
std::string placeWord(int position);
/// The driver's name, or `standIn` when it is too short to be one.
std::string driverNameOr(int driver, const std::string& standIn);

}  // namespace torvixer
