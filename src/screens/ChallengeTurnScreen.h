#pragma once

#include "core/ui/AbstractScene.h"

namespace torvixer {

/// The base of the two screens that a challenge's race pushes over itself. Both show the round's standings
/// and one driver's kart, and both are left by popping: "back_btn" also asks the race to end.
class ChallengeTurnScreen : public AbstractScene {
public:
    void onMenuItemPressed(MenuItem& item) override;

protected:
    /// The background, `package`, the title and the standings.
    void addStandingsLook(const std::string& package);
    void addKartOf(int driver, Point position);
    static void resumeRace();
    static void endRace();

private:
    void updateScoreByIndex(int position, const std::string& name, int time);
};

}  // namespace torvixer
