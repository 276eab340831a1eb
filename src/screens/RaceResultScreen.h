#pragma once

#include "core/ui/AbstractScene.h"

namespace torvixer {

/// What the career and practice results share: the summary of the race just driven and the way on to the
/// next track.
class RaceResultScreen : public AbstractScene {
protected:
    /// Loads the package `layout` over the background and fills in the title, class, track and times.
    void addRaceSummary(const std::string& layout);
    /// Opens the track list on the track after `track`; after the last one, on the current track.
    void gotoTrackAfter(const std::string& track);
};

}  // namespace torvixer
