/*
 * Shows the background for 240 updates and then moves on to the career result by itself; the play
 * button leaves for the mode select and skips that result.
 */
#include "screens/GlobarraRaceCompletePicture.h"

#include "menus/TorvixerModeSelect.h"
#include "screens/GlobarraRaceComplete.h"

namespace torvixer {
namespace {

constexpr int kShownFrames = 240;

}  // namespace

bool GlobarraRaceCompletePicture::init() {
    if (!AbstractScene::init()) return true;
    addBackground();
    updateEveryFrame();
    return true;
}

void GlobarraRaceCompletePicture::update(float) {
    // The scene changes on update 241.
    if (++updateCount > kShownFrames) replaceScene(makeScene<GlobarraRaceComplete>());
}

void GlobarraRaceCompletePicture::onMenuItemPressed(MenuItem& item) {
    if (item.name() == "play_btn") replaceScene(makeScene<TorvixerModeSelect>());
}

}  // namespace torvixer
