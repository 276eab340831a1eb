/*
 * Builds the panels and labels of the display and keeps them up to date while the race runs. Each
 * race step passes its figures to the long update, which compares them with those in _shown,
 * rewrites the labels that differ, and then calls the short update to advance the slide and the
 * controls. The slide is a single share between hidden and shown, from which layOutPanels places
 * the side panels, their labels and the button pictures together. The panels have to be created
 * first, since labels, map and controls are all attached to them or measured from them.
 */
#include "race/hud/HUDLayer.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <utility>

#include "core/data/NumberUtil.h"
#include "core/ui/AbstractScene.h"
#include "engine/draw/BitmapLabel.h"
#include "engine/draw/Label.h"
#include "engine/draw/Sprite.h"
#include "race/RaceUnits.h"
#include "race/hud/HUDScale.h"
#include "race/world/MathUtil.h"

namespace torvixer {
namespace {

/// Places on the panels, from their bottom-left corners. A negative x is on the right panel and counts from
/// its right edge.
struct Layout {
    Point map;
    Point lap;
    Point position;
    Point speed;
    Point lapTimer;
    Point newestLapTime;
};

constexpr Layout kSliderLayout{{8, 308}, {36, 202}, {36, 95}, {44, 39}, {-14, 307}, {14, 169}};
// The position and the speed are on the right panel here, on the left one in the slider layout;
// the lap timer is on the right in both.
constexpr Layout kManualLayout{{8, 192}, {36, 86}, {-36, 83}, {-36, 34}, {-10, 125}, {14, 53}};

constexpr Size kMapSize{84, 70};
constexpr Size kLapTimeBox{100, 20};
constexpr float kLapTimeSpacing = 14;
constexpr float kBigFontSize = 24;
constexpr float kSmallFontSize = 13;
/// With a box, a label takes a new text without allocating.
constexpr Size kCountBox{48, kBigFontSize* Font::kLineHeight};
constexpr const char* kTextFont = AbstractScene::MENU_FONT_NAME;
constexpr const char* kDigitsFont = "FUTURA2.fnt";

constexpr float kShowSeconds = 0.9f;
constexpr float kHideSeconds = 0.6f;
constexpr float kHiddenInset = -200;
constexpr float kShownButtonsY = 3;
constexpr float kHiddenButtonsY = -100;

const Layout& layoutFor(bool manualSteering) {
    return manualSteering ? kManualLayout : kSliderLayout;
}

/// The digits' picture has two pixels to a point, at either content scale.
float digitsScale() {
    return static_cast<float>(Director::shared().contentScale()) * 0.5f;
}

std::shared_ptr<Label> createCountLabel(std::string_view text) {
    return make<Label>(text, kTextFont, kBigFontSize, kCountBox, TextAlign::Center);
}

std::shared_ptr<Label> createTimeLabel() {
    auto label = make<Label>("--:--.--", kTextFont, kSmallFontSize, kLapTimeBox);
    label->setAnchor({0, 1});
    return label;
}

std::shared_ptr<BitmapLabel> createBigTimeLabelf() {
    auto label = make<BitmapLabel>(NumberUtil::formatTimeScore(0), kDigitsFont);
    // Anchored at its right edge, so a longer time grows to the left and stays on the panel.
    label->setAnchor({1, 0.5f});
    label->setScale(digitsScale() * 0.9f);
    return label;
}

std::shared_ptr<BitmapLabel> createSpeedLabel() {
    auto label = make<BitmapLabel>("60", kDigitsFont);
    label->setScale(digitsScale());
    return label;
}

// Holds only for panels anchored at their top edge, as createPanels makes them. A panel of 100 by
// 300 at scale 1, anchored at its right edge and placed at (480, 320), gives (380, 20).
Point bottomLeftOf(const Node& panel) {
    return panel.position() -
           Point{panel.anchor().x * panel.size().width, panel.size().height} * panel.scale();
}

/// Answers whether the value was new.
bool store(int& shown, int value) {
    return std::exchange(shown, value) != value;
}

}  // namespace

bool HUDLayer::init() {
    const std::string sheet = _isManual ? "hud_manual" : "hud";
    // The frames used below come from this sheet, so a failed load ends init before anything is
    // created.
    if (!FrameCache::shared().loadSheet(sheet + ".plist")) return false;
    createPanels(sheet + ".png");
    createLabels();
    initCounter();
    createControls();
    update(0);
    return true;
}

void HUDLayer::createPanels(const std::string& sheetPicture) {
    Node* const panelBatch = addNew<SpriteBatch>(sheetPicture);
    _buttonBatch = addNew<SpriteBatch>(sheetPicture);
    const auto addPanel = [&](const char* frame, float anchorX) {
        Sprite* const panel = panelBatch->add(Sprite::ofFrame(frame));
        panel->setAnchor({anchorX, 1});
        panel->setScale(hudScaleByHeight());
        return panel;
    };
    addPanel("gui_top.png", 0.5f)->setPosition({size().width / 2, size().height});
    _rightPanel = addPanel("gui_right.png", 1);
    _leftPanel = addPanel("gui_left.png", 0);

    // Scaled like the panels, so that the places in Layout count in the panels' own points.
    _leftPanelNode = addNew<Node>();
    _rightPanelNode = addNew<Node>();
    _leftPanelNode->setScale(hudScaleByHeight());
    _rightPanelNode->setScale(hudScaleByHeight());
}

template <class NodeType>
NodeType* HUDLayer::putOnPanel(const std::shared_ptr<NodeType>& node, std::string name, Point where) {
    // On a right panel 100 points wide, an x of -14 becomes 86. An x of 0 belongs to the left
    // panel.
    const bool onTheRight = where.x < 0;
    node->setName(std::move(name));
    node->setPosition(onTheRight ? where + Point{_rightPanel->size().width, 0} : where);
    return (onTheRight ? _rightPanelNode : _leftPanelNode)->add(node);
}

void HUDLayer::createLabels() {
    const Layout& layout = layoutFor(_isManual);
    _lapLabel = putOnPanel(createCountLabel("1"), "lap_txt", layout.lap);
    _positionLabel = putOnPanel(createCountLabel("1/4"), "position_txt", layout.position);
    _speedLabel = putOnPanel(createSpeedLabel(), "speed_txt", layout.speed);
}

void HUDLayer::initCounter() {
    const Layout& layout = layoutFor(_isManual);
    for (std::size_t row = 0; row < _lapTimes.size(); ++row) {
        const Point where = layout.newestLapTime - Point{0, static_cast<float>(row) * kLapTimeSpacing};
        _lapTimes[row] = putOnPanel(createTimeLabel(), fmt::format("lapTime{}_txt", row + 1), where);
    }
    _lapTimer = putOnPanel(createBigTimeLabelf(), "lapTimer_txt", layout.lapTimer);
}

void HUDLayer::addMap(const std::shared_ptr<Sprite>& map) {
    if (!map) return;
    map->setAnchor({0, 1});
    map->stretchTo(kMapSize);
    putOnPanel(map, "map", layoutFor(_isManual).map);
}

void HUDLayer::update(float dt, int lapTime, int position, int lapCount, int lap, float speed) {
    const auto reading = static_cast<int>(std::lround(speedometerReading(speed)));
    // Past the last lap the count stands still: lap 4 of 3 is shown as 3/3.
    const bool lapChanged = store(_shown.lap, std::min(lap, lapCount));
    // The store has to come before the ||, or a changed lap would skip it and leave the old lap
    // count in _shown.
    if (store(_shown.lapCount, lapCount) || lapChanged)
        _lapLabel->setText(fmt::format("{}/{}", _shown.lap, lapCount));
    if (store(_shown.position, position)) _positionLabel->setText(std::to_string(position));
    // The shown speed starts at -1, so even a first reading of 0 replaces the label's initial
    // text.
    if (store(_shown.speed, reading)) _speedLabel->setText(std::to_string(reading));
    updateWithLapTime(lapTime);
    update(dt);
}

void HUDLayer::updateWithLapTime(int lapTime) {
    // Any fall in the lap time counts as a new lap. If it goes from 1800 steps to 0, the timer
    // still shows the 1800, and that text becomes the newest row.
    const bool newLap = lapTime < _shown.lapTime;
    if (newLap) {
        // From the oldest row upwards, so that each text is copied before it is overwritten; the
        // oldest one drops out.
        for (std::size_t row = _lapTimes.size() - 1; row > 0; --row)
            _lapTimes[row]->setText(_lapTimes[row - 1]->text());
        _lapTimes.front()->setText(_lapTimer->text());
    }
    if (store(_shown.lapTime, lapTime))
        _lapTimer->setText(NumberUtil::formatTimeScore(hundredthsOf(lapTime)));
}

void HUDLayer::update(float dt) {
    _slide.elapsed += dt;
    layOutPanels();
    updateControls();
}

void HUDLayer::showHUDImmediately(bool instant) {
    // With 0 seconds the slide is at its end at once; otherwise the panels glide in.
    slideTo(1, instant ? 0 : kShowSeconds);
}

void HUDLayer::hideHUDImmediately(bool instant) {
    slideTo(0, instant ? 0 : kHideSeconds);
}

void HUDLayer::slideTo(float share, float seconds) {
    // The current share is read before the slide is replaced, so turning round halfway goes on
    // from where the panels are. The elapsed time starts again at 0.
    _slide = {.from = _slide.share(), .to = share, .seconds = seconds};
    layOutPanels();
}

/// Slows down along a quarter of a sine wave.
float HUDLayer::Slide::share() const {
    // The comparison also keeps a slide of 0 seconds from dividing by zero. Halfway through a
    // slide from 0 to 1 the share is already about 0.71.
    return elapsed < seconds ? std::lerp(from, to, std::sin(elapsed / seconds * kQuarterTurn)) : to;
}

void HUDLayer::layOutPanels() {
    const float share = _slide.share();
    // At a share of 0.5 the side panels are 100 points outside their places and the button batch
    // is at -48.5. The top panel stays where it is.
    const float inset = kHiddenInset * (1 - share);
    _leftPanel->setPosition({inset, size().height});
    _rightPanel->setPosition({size().width - inset, size().height});
    _buttonBatch->setPosition({0, std::lerp(kHiddenButtonsY, kShownButtonsY, share)});
    // Worked out from the panels' positions, so this has to follow their move or the labels would
    // lag one update behind.
    _leftPanelNode->setPosition(bottomLeftOf(*_leftPanel));
    _rightPanelNode->setPosition(bottomLeftOf(*_rightPanel));
}

}  // namespace torvixer
