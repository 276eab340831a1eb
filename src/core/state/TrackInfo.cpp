/*
 * Finds tracks and locations by searching the career-ordered table, so a track's successor is
 * simply the entry after it.
 */
#include "core/state/TrackInfo.h"

#include <algorithm>

namespace torvixer {

std::string TrackInfo::getNextTrack(std::string_view trackId) {
    const auto track = std::find(TRACKS.begin(), TRACKS.end(), trackId);
    // The distance to the end is 1 at the last track and 0 for an unknown id, so track[1] is read
    // only when it exists.
    return TRACKS.end() - track > 1 ? std::string(track[1]) : std::string();
}

bool TrackInfo::isTrack(std::string_view trackId) {
    return std::find(TRACKS.begin(), TRACKS.end(), trackId) != TRACKS.end();
}

bool TrackInfo::isLocation(std::string_view location) {
    return isTrack(std::string(location) + "1");
}

}  // namespace torvixer
