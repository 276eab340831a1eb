#pragma once

#include "core/ui/AbstractScene.h"
#include "engine/scene/Clock.h"
#include "menus/RaceLoader.h"

namespace torvixer {

/// The screen before every race. It loads one piece a frame, so that its spinner keeps turning, and then
/// shows the race button. When a file of a downloaded location is missing, that button leads back to the
/// track select, where the location can be downloaded again; the built-in location's files are copied again.
/// A tap on the advertisement abandons the race.
class TorvixerLoadingScene : public AbstractScene {
public:
    bool init() override;
    void update(float dt) override;
    /// Any button of the packages starts the race.
    void onMenuItemPressed(MenuItem& /*item*/) override { doContinue(); }
    void touchesBegan(Touches) override { lastActivityStep = step; }

protected:
    void keyAdvancePressed() override;

private:
    /// How long tiles wait after a touch, so that the screen answers the finger smoothly.
    static constexpr int kRestSteps = 120;

    void addTexts();
    void addFadePicture();
    void addDeveloperView();
    void addAdBanner();
    void addAdFrame(const std::string& picture);
    void onAdPressed();
    void leaveForAd();

    void updateSpinners(float dt);
    void runStep();
    /// Copies the built-in location's race files that could not be read again and reads them all once
    /// more, in one frame.
    void healBuiltInLocation();
    void loadTiles();
    void onReady();
    std::string statusText() const;
    void doContinue();
    /// Puts back the texture format that every other screen expects.
    static void onBeforeReplaceScene();
    /// The next screen is made only once this one has let go of its textures' format.
    void leaveFor(ScenePtr (*makeNext)());

    RaceLoader loader;
    int step = 0;
    int lastActivityStep = -kRestSteps;
    /// The race button is showing, and the steps have stopped.
    bool fading = false;
    TimeOfDay startTime;
    ImageItem* adButton = nullptr;

    /// Hidden: the progress as a developer would want to see it.
    Sprite* fadePicture = nullptr;
    Layer* tileLayer = nullptr;
    Label* statusLabel = nullptr;
};

}  // namespace torvixer
