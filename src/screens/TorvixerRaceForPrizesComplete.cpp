/*
 * Judges the last best lap, kept in hundredths of a second, by a target given in seconds. A target
 * of 0 means that there is none: every lap passes and the target is hidden. The verdict picks the
 * picture and, on a failure, removes the way to the draw. Both the verdict and the time shown as
 * the target go through meets, so that the player is shown a time which would pass.
 */
#include "screens/TorvixerRaceForPrizesComplete.h"

#include <cmath>

#include "core/data/NumberUtil.h"
#include "core/state/LevelUtil.h"
#include "menus/TorvixerLoadingScene.h"
#include "menus/TorvixerModeSelect.h"
#include "screens/TorvixerRaceForPrizesForm.h"
#include "services/CompetitionInfo.h"
#include "services/TXTracker.h"

namespace torvixer {
namespace {

constexpr Point kPictureRightEdge{740, 240};
constexpr float kLoneButtonX = 521.9f;
constexpr float kLoneCaptionX = 492;

bool meets(double hundredths, float targetSeconds) {
    // Both sides have to be floats. A target of 45.3 is stored slightly below 45.3, so a lap of
    // 4530 would miss it if the division were done in double; as a float the quotient is the same
    // number as the target.
    return static_cast<float>(hundredths) / 100 <= targetSeconds;
}

/// In hundredths. Merely truncating would lose one wherever the float lies just below the written target.
int slowestLapThatMeets(float targetSeconds) {
    const double nearest = std::round(targetSeconds * 100.0);
    // Rounding may go up past a target with finer digits: 45.678 gives 4568, which does not meet
    // it, so 4567 is returned. For 45.3 the nearest value 4530 does meet it and stays.
    return NumberUtil::toInt(meets(nearest, targetSeconds) ? nearest : nearest - 1);
}

}  // namespace

bool TorvixerRaceForPrizesComplete::init() {
    if (!AbstractScene::init()) return true;
    addBackground();
    useZippedMenu("comp_win.zip");
    const float target = CompetitionInfo::getTargetTime();
    const bool passed = target == 0 || meets(LevelUtil::STAT_LAST_BEST_LAP, target);
    translate("menu.comp.", {"btitle_txt"});
    setText("time_txt", NumberUtil::formatTimeScore(LevelUtil::STAT_LAST_BEST_LAP));
    translate("menu.comp_win.", {"subtitle_txt", "info_txt", "enterDraw_txt", "raceAgain_txt"});
    addResultPicture(passed);
    showTarget(target);
    if (!passed) offerOnlyAnotherRace();
    return true;
}

void TorvixerRaceForPrizesComplete::addResultPicture(bool passed) {
    const char* file = passed ? "imgRaceForPrizesResults.png" : "imgRaceForPrizesResultsFailed.png";
    if (Sprite* picture = add(makeWritablePicture(file))) {
        picture->setAnchor({1, 0.5f});
        picture->setPosition(kPictureRightEdge);
    }
}

void TorvixerRaceForPrizesComplete::showTarget(float seconds) {
    translate("menu.comp_win.", {"targetTitle_txt"});
    setText("targetTime_txt", NumberUtil::formatTimeScore(slowestLapThatMeets(seconds)));
    // A target of 0 has been written as a time by now, so both texts are hidden.
    setVisible({"targetTitle_txt", "targetTime_txt"}, seconds != 0);
}

void TorvixerRaceForPrizesComplete::offerOnlyAnotherRace() {
    setVisible({"enterDraw_btn", "enterDraw_txt"}, false);
    if (Node* button = getButtonByName("raceAgain_btn"))
        button->setPosition({kLoneButtonX, button->position().y});
    if (Node* caption = getTextByName("raceAgain_txt")) {
        caption->setPosition({kLoneCaptionX, caption->position().y});
        fixPositionForNode(*caption);
    }
}

void TorvixerRaceForPrizesComplete::onMenuItemPressed(MenuItem& item) {
    if (item.name() == "back_btn") {
        replaceScene(makeScene<TorvixerModeSelect>());
    } else if (item.name() == "raceAgain_btn") {
        TXTracker::sharedManager()->trackView("/main_menu/race_for_prizes/race", "Race");
        // No race setting is changed here, so those in LevelUtil stand for the next attempt.
        replaceScene(makeScene<TorvixerLoadingScene>());
    } else if (item.name() == "enterDraw_btn") {
        TXTracker::sharedManager()->trackView("/main_menu/race_for_prizes/form", "Race For Prizes Form");
        replaceScene(makeScene<TorvixerRaceForPrizesForm>());
    } else {
        AbstractScene::onMenuItemPressed(item);
    }
}

}  // namespace torvixer
