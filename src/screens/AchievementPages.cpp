/*
 * Keeps the current page of an achievement screen and refreshes the layout whenever it is set.
 * openPages has to come first, since it supplies the count that turnPage and showPaging use.
 */
#include "screens/AchievementPages.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/draw/TextureCache.h"
#include "services/Achievements.h"

namespace torvixer {

void AchievementPages::openPages(int count) {
    pageCount = count;
    currentPage = 1;
    updatePage();
}

void AchievementPages::turnPage(int by) {
    // The lower bound is applied last, so a count of 0 still gives page 1: min(2, 0) is 0, and max
    // makes it 1.
    currentPage = std::max(1, std::min(currentPage + by, pageCount));
    updatePage();
}

void AchievementPages::showPaging(std::string_view counter) {
    setText(counter, fmt::format("{}/{}", currentPage, pageCount));
    setPagingEnabled("prev_btn", currentPage > 1);
    setPagingEnabled("next_btn", currentPage < pageCount);
}

std::string AchievementPages::achievementName(const std::string& id) {
    return getText("achievement." + id + ".name");
}

std::string AchievementPages::achievementDescription(const std::string& id) {
    return getText("achievement." + id + ".desc");
}

void AchievementPages::setIcon(std::string_view name, const std::string& id) {
    const auto& ids = Achievements::ACHIEVEMENTS;
    // An unknown id yields the size of the list, one past the last picture's number.
    const auto index = std::ranges::find(ids, id) - ids.begin();
    const TexturePtr picture = TextureCache::shared().load(fmt::format("achievement{}.png", index));
    Sprite* icon = getSpriteByName(name);
    if (!icon || !picture) return;
    // Measured before the texture changes, so that a picture of other dimensions fills the same
    // space: 100 wide at scale 0.5 stays 50.
    const Size shown{icon->size().width * icon->scaleX(), icon->size().height * icon->scaleY()};
    icon->setTexture(picture);
    icon->stretchTo(shown);
}

}  // namespace torvixer
