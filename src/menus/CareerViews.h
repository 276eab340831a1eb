#pragma once

#include <string>

namespace torvixer {

/// Sends the analytics view of the current location followed by `ending`: "/main_menu/globarra/UK/download".
void trackViewOfLocation(const std::string& ending, const std::string& title);
/// The same below the current track: "/main_menu/globarra/UK/track3/race".
void trackViewOfTrack(const std::string& ending, const std::string& title);

}  // namespace torvixer
