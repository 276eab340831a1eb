#pragma once

namespace torvixer::content {

class Build;

/// Hides all fonts but Roboto and Roboto Condensed from drawings and from Cairo's text functions.
/// `Svg` calls it itself.
void useOnlyOurFonts();

/// Copies the game's three fonts into the package.
void addFontJobs(Build& build);

}  // namespace torvixer::content
