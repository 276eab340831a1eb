#pragma once

#include "core/ui/AbstractScene.h"

namespace torvixer {

/// A screen that leafs through achievements with "prev_btn" and "next_btn".
class AchievementPages : public AbstractScene {
protected:
    /// Shows the first of `count` pages.
    void openPages(int count);
    /// Stops at the first and the last page.
    void turnPage(int by);
    /// Fills the layout for page().
    virtual void updatePage() = 0;

    /// From 1.
    int page() const { return currentPage; }
    /// Writes "2/9" into the text `counter` and enables the paging buttons that can act.
    void showPaging(std::string_view counter);

    static std::string achievementName(const std::string& id);
    static std::string achievementDescription(const std::string& id);
    /// Gives the sprite `name` the achievement's own picture. For an unknown id it keeps the one it has.
    void setIcon(std::string_view name, const std::string& id);

private:
    int currentPage = 1;
    int pageCount = 0;
};

}  // namespace torvixer
