#pragma once

namespace torvixer {

/// The story of a kart's race, told by its positions at the lap ends. The achievements read it.
struct LapFlags {
    bool ledEveryLap = true;
    bool wonLapFromSixth = false;
    bool lostLeadOnFinalLap = false;
    /// Never first at a lap end before the final one, and first at that one.
    bool neverLedBeforeWin = true;
    /// Every kart counts as starting from the back.
    int previousLapPosition = 6;

    void noteLapEnd(int lap, int maxLaps, int position);
};

}  // namespace torvixer
