#pragma once

#include <array>
#include <optional>

#include "core/state/LevelUtil.h"
#include "engine/scene/Layer.h"

namespace torvixer {

class BitmapLabel;
class ImageItem;
class Label;
class Menu;
class Sprite;

/// What is drawn over the race: two side panels with the lap, the position, the speed and the times, the
/// pause button, and the controls of the scheme that was chosen when it was built. It steers nothing itself:
/// the race reads its touch areas and its slider once a step.
///
/// HUDLayer.cpp holds the panels and labels, HUDControls.cpp everything that is touched.
class HUDLayer : public Layer {
public:
    /// Invisible strips, selected while a finger is on them.
    ImageItem* leftItem = nullptr;
    ImageItem* rightItem = nullptr;
    ImageItem* accelerateItem = nullptr;
    ImageItem* reverseItem = nullptr;

    bool init() override;
    /// Puts the picture of the track, if there is one, into the left panel.
    void addMap(const std::shared_ptr<Sprite>& map);

    /// One race step. The lap time is in steps and the speed in level points per step.
    void update(float dt, int lapTime, int position, int lapCount, int lap, float speed);
    void showHUDImmediately(bool instant);
    void hideHUDImmediately(bool instant);

    /// Whether there are buttons to accelerate and reverse, in place of the slider.
    bool hasPedalButtons() const { return _isManual && _schemeB; }
    /// From 0, full brake, to 1, full throttle.
    float sliderValue() const { return _slider.value; }
    /// Lets go of the slider, for the next driver.
    void reset();

    void touchesBegan(Touches touches) override;
    void touchesMoved(Touches touches) override;
    void touchesEnded(Touches touches) override;

private:
    /// Under manual steering the slider has no handle, and holding it brakes.
    struct Slider {
        float zoneLeft = 0;
        float zoneRight = 0;
        std::optional<int> trackedTouch;
        bool held = false;
        float touchY = 0;
        float value = 0;
    };

    struct Button {
        const ImageItem* area;
        Sprite* picture;
    };

    /// What the labels show, so that they are written only when it changes.
    struct Shown {
        int lap = 0;
        int lapCount = 0;
        int position = 0;
        int speed = -1;
        int lapTime = 0;
    };

    /// How far the panels and buttons are in view, from 0 to 1, on their way from one share to another.
    struct Slide {
        float from = 1;
        float to = 1;
        float seconds = 0;
        float elapsed = 0;

        float share() const;
    };

    void update(float dt) override;
    /// The touch that held the slider never ends once the race is covered.
    void leaving() override { releaseSlider(); }

    void createPanels(const std::string& sheetPicture);
    template <class NodeType>
    NodeType* putOnPanel(const std::shared_ptr<NodeType>& node, std::string name, Point where);
    void createLabels();
    void initCounter();
    void updateWithLapTime(int lapTime);
    void slideTo(float share, float seconds);
    void layOutPanels();

    void createControls();
    void createSlider();
    ImageItem* createTouchArea(Menu& menu, const char* name, float x, bool visible);
    void createButtonPictures();
    void createBrakeBar();
    void createPauseButton(Menu& menu);
    void createZoomButtons();
    float buttonScale() const;
    const Touch* trackedAmong(Touches touches) const;
    void releaseSlider();
    float sliderTarget() const;
    void updateControls();

    const bool _isManual = LevelUtil::CONTROL_MODE == CONTROL_MODE_MANUAL;
    const bool _schemeB = LevelUtil::MANUAL_CONTROL_TYPE == MANUAL_CONTROL_TYPE_B;

    Sprite* _leftPanel = nullptr;
    Sprite* _rightPanel = nullptr;
    /// What is written on the panels, with its origin at their bottom-left corners.
    Node* _leftPanelNode = nullptr;
    Node* _rightPanelNode = nullptr;
    Label* _lapLabel = nullptr;
    Label* _positionLabel = nullptr;
    BitmapLabel* _speedLabel = nullptr;
    BitmapLabel* _lapTimer = nullptr;
    /// Newest first.
    std::array<Label*, 3> _lapTimes{};
    Shown _shown;
    /// Not an action, which a race step would have to allocate.
    Slide _slide;

    Node* _buttonBatch = nullptr;
    std::vector<Button> _buttons;
    Sprite* _brakeBar = nullptr;
    Sprite* _sliderHandle = nullptr;
    Slider _slider;
};

}  // namespace torvixer
