#pragma once

#include <string>
#include <vector>

#include "race/kart/KartSprite.h"

namespace torvixer {

struct Prize {
    int credits;
    int points;
};

Prize prizeForPosition(int position);

/// The ids of the achievements that a finished career race earns. The counts of wins come from the player's
/// record, which does not include this race.
std::vector<std::string> achievementsEarned(int position, const KartSprite::Statistics& statistics,
                                            const LapFlags& laps);

}  // namespace torvixer
