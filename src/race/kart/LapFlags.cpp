/*
 * Updates the flags by comparing each lap-end position with the one before, so laps must be noted
 * once each and in order.
 */
#include "race/kart/LapFlags.h"

namespace torvixer {

void LapFlags::noteLapEnd(int lap, int maxLaps, int position) {
    const bool leads = position == 1;
    const bool ledPreviousLap = previousLapPosition == 1;
    if (!leads) ledEveryLap = false;
    if (lap == maxLaps && ledPreviousLap && !leads) lostLeadOnFinalLap = true;
    // The starting value of 6 lets a first lap won count too.
    if (leads && previousLapPosition == 6) wonLapFromSixth = true;
    if ((lap < maxLaps && leads) || (lap == maxLaps && !leads)) neverLedBeforeWin = false;
    previousLapPosition = position;
}

}  // namespace torvixer
