/*
 * Pages through the full list of achievements and marks which ones the player has. The same four
 * rows serve all pages, so a page sets or clears each of them and nothing of the previous page
 * stays behind.
 */
#include "screens/TorvixerAchievements.h"

#include <fmt/core.h>

#include "engine/scene/Director.h"
#include "services/Achievements.h"
#include "services/TXUserManager.h"

namespace torvixer {
namespace {

constexpr int kRows = 4;
constexpr Color kUnearnedColor{200, 200, 200};
constexpr std::uint8_t kUnearnedOpacity = 140;

std::string iconOfRow(int row) {
    return fmt::format("icon{}", row);
}

}  // namespace

bool TorvixerAchievements::init() {
    if (!AbstractScene::init()) return true;
    addBackground();
    useZippedMenu("achievements_earned.zip");
    const int total = Achievements::getTotalAchievements();
    applyTranslation("btitle_txt", "menu.achievements_earned.title_txt");
    setText("achievementsEarned_txt",
            fmt::format("{}/{} {}", TXUserManager::sharedManager()->getTotalAchievements(), total,
                        getText("menu.achievements_earned.achievementsEarned_txt")));
    // Rounds up, so that a last page with fewer rows is counted: 10 achievements give 13 / 4 = 3
    // pages, and 8 give 11 / 4 = 2.
    openPages((total + kRows - 1) / kRows);
    return true;
}

void TorvixerAchievements::updateAchievements() {
    showPaging("numberOfAchievementpages_txt");
    for (int row = 1; row <= kRows; ++row) {
        // Page and row count from 1, the index from 0: row 3 of page 2 is 1 * 4 + 3 - 1 = 6.
        const int index = (page() - 1) * kRows + row - 1;
        if (index >= Achievements::getTotalAchievements()) {
            // Past the end there is no id to take an icon from, so the row is cleared and its old
            // icon hidden.
            updateAchievementByIndex(row, "", "", false);
            continue;
        }
        const std::string& id = Achievements::ACHIEVEMENTS[index];
        setIcon(iconOfRow(row), id);
        updateAchievementByIndex(row, achievementName(id), achievementDescription(id),
                                 TXUserManager::sharedManager()->hasAchievement(id));
    }
}

void TorvixerAchievements::updateAchievementByIndex(int row, std::string name, std::string description,
                                                    bool earned) {
    // Noted before the name is moved from on the next line; afterwards its content can no longer
    // be relied on.
    const bool blank = name.empty();
    setText(fmt::format("achievementName{}_txt", row), toUpperCase(std::move(name)));
    setText(fmt::format("achievementDescription{}_txt", row),
            blank ? "" : toUpperCase(std::move(description)));
    if (Sprite* icon = getSpriteByName(iconOfRow(row))) {
        icon->setVisible(!blank);
        // Earned rows set white and full opacity outright, because the sprite may still be faded
        // from another page.
        icon->setColor(earned ? kWhite : kUnearnedColor);
        icon->setOpacity(earned ? 255 : kUnearnedOpacity);
    }
}

void TorvixerAchievements::onMenuItemPressed(MenuItem& item) {
    const std::string& name = item.name();
    // The common handler would push a second list.
    if (name == "bachievements_btn") return;
    if (name == "back_btn") {
        // The list was pushed over another screen, so going back pops it and does not replace it.
        Director::shared().pop();
    } else if (name == "prev_btn") {
        turnPage(-1);
    } else if (name == "next_btn") {
        turnPage(+1);
    }
    AbstractScene::onMenuItemPressed(item);
}

}  // namespace torvixer
