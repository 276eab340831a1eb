/*
 * Builds analytics paths from the current location and track; the track view extends the location
 * view.
 */
#include "menus/CareerViews.h"

#include "core/data/StringUtil.h"
#include "core/state/LevelUtil.h"
#include "core/state/TrackInfo.h"
#include "services/TXTracker.h"

namespace torvixer {

void trackViewOfLocation(const std::string& ending, const std::string& title) {
    const std::string location = StringUtil::toUpperCase(LevelUtil::CURRENT_LOCATION);
    TXTracker::sharedManager()->trackView("/main_menu/globarra/" + location + ending, title);
}

void trackViewOfTrack(const std::string& ending, const std::string& title) {
    const std::string& track = LevelUtil::CURRENT_TRACK;
    // Cuts as many characters as the location has: "UK3" with location "UK" leaves "3", and so
    // "/track3".
    const std::string number = track.substr(TrackInfo::locationOf(track).size());
    trackViewOfLocation("/track" + number + ending, title);
}

}  // namespace torvixer
