#pragma once

#include "screens/AchievementPages.h"

namespace torvixer {

/// Lists every achievement, four to a page; those not yet earned are faded. It is pushed over another screen.
class TorvixerAchievements : public AchievementPages {
public:
    bool init() override;
    void onMenuItemPressed(MenuItem& item) override;

private:
    void updatePage() override { updateAchievements(); }
    void updateAchievements();
    /// An empty name clears the row.
    void updateAchievementByIndex(int row, std::string name, std::string description, bool earned);
};

}  // namespace torvixer
