#pragma once

#include <string>

namespace torvixer::content {

class Job;
class Source;

/// Writes `base`.fnt and `base`.png from Roboto Condensed Bold. All digits get one width, so that a
/// running time stands still, and stand in the middle of the line.
void writeBitmapFont(Job& job, const std::string& base, const Source& font);

}  // namespace torvixer::content
