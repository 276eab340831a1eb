#pragma once

#include "screens/AchievementPages.h"

namespace torvixer {

/// Announces the achievements in LevelUtil::STAT_ACHIEVEMENTS, one to a page, and offers to share the news.
/// The record already holds them.
class TorvixerAchievementPopup : public AchievementPages {
public:
    bool init() override;
    void onMenuItemPressed(MenuItem& item) override;

protected:
    void updateKeys() override;
    void keyAdvancePressed() override;
    void updateFacebook() override;
    void updatePage() override;

private:
    /// Opens or closes the share panel.
    void toggle();

    bool sharePanelIsOpen = false;
};

}  // namespace torvixer
