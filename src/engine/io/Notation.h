#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/scene/Geometry.h"

/// Values written as text, read alike in every locale. A reader takes what it can from the start of the
/// text, after any white space, and gives 0 for what is not there.
namespace torvixer {

/// Like `strtof` for decimal text, but always finite: "inf", "nan" and "1e999" give 0.
float parseFloat(std::string_view text);
/// Like `atoll` and `atoi`, but a number that does not fit gives the nearest that does.
std::int64_t parseInt64(std::string_view text);
int parseInt(std::string_view text);

/// "{x,y}"
Point parsePoint(std::string_view text);
/// "{{x,y},{width,height}}"
Rect parseRect(std::string_view text);
/// "{r,g,b}", each held to the range from 0 to 255.
Color parseColor(std::string_view text);

/// Whether a number, point or rectangle holds a value that the readers above would replace with 0 for not
/// being finite.
bool holdsNonFiniteNumber(std::string_view text);

/// The non-empty pieces of `text` between any of the `separators`, as views into it.
std::vector<std::string_view> split(std::string_view text, std::string_view separators);

}  // namespace torvixer
