/*
 * Builds a column of paragraphs, fits a panel behind it and scrolls both with a finger. `init`
 * lays the texts from the top down first, because their total height decides the size of the panel
 * and, through it, the limits of the scroll. The touch handlers change `offset` and `velocity`,
 * and `update` turns these into layer positions once a frame. `offset` counts window points while
 * the layers are placed in design units, hence the division by `scale()`.
 */
#include "screens/TorvixerRaceForPrizesTerms.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "core/state/LevelUtil.h"
#include "engine/scene/Director.h"

namespace torvixer {
namespace {

constexpr Point kTextTopLeft{120, 460};
constexpr float kTextWidth = 560;
constexpr float kTitleFontSize = 28;
constexpr float kSubtitleFontSize = 20;
constexpr float kNoticeFontSize = 17;
constexpr float kCopyFontSize = 16;
constexpr float kHeadingGap = 10;

constexpr float kPanelTopHeight = 16;
/// The room above the panel and below its middle piece at the two ends of the scroll.
constexpr float kTopMargin = 52;
constexpr float kBottomMargin = 68;

constexpr int kPictureZ = -2;
constexpr int kPanelZ = -1;
constexpr float kPictureZoom = 1.4f;
constexpr std::uint8_t kPictureOpacity = 153;
/// The share of the column's movement that the picture does not follow.
constexpr float kPictureLag = 0.99f;

/// The share of the velocity that is left after a frame.
constexpr double kGlideDecay = 0.98;
constexpr double kHeldDecay = 0.8;

bool isLineBreak(char character) {
    return character == '\n' || character == '\r';
}

/// Cuts at the last line break of each run; the others stay in the piece and show as blank lines.
std::vector<std::string> paragraphsOf(const std::string& copy) {
    std::vector<std::string> paragraphs;
    size_t start = 0;
    for (size_t i = 0; i < copy.size(); ++i) {
        // The first character of a piece is never a cut, so no piece is empty: "a\n\nb" gives
        // "a\n" and "b". Looking one past the last character is allowed, since a `std::string`
        // answers '\0' there.
        if (i == start || !isLineBreak(copy[i]) || isLineBreak(copy[i + 1])) continue;
        paragraphs.push_back(copy.substr(start, i - start));
        start = i + 1;
    }
    if (start < copy.size()) paragraphs.push_back(copy.substr(start));
    return paragraphs;
}

}  // namespace

bool TorvixerRaceForPrizesTerms::init() {
    if (!AbstractScene::init()) return true;
    contentLayer = addNew<Layer>();
    addLocationPicture();
    const float panelBottom = addPanel(addTexts());
    // At this offset the column sits 52 design units lower than it was laid out, which leaves that
    // room above the panel. At `upperBound` the foot of the middle piece stands at height 68: with
    // `panelBottom` at -900 the column is raised by 968.
    lowerBound = -kTopMargin * scale();
    upperBound = (kBottomMargin - panelBottom) * scale();
    offset = lowerBound;
    useZippedMenu("comp_tc.zip");
    useZippedMenu("background_empty.zip");
    setTakesTouches(true);
    updateEveryFrame();
    // Puts both layers at their starting place without waiting for the first frame.
    update(0);
    return true;
}

void TorvixerRaceForPrizesTerms::addLocationPicture() {
    backgroundLayer = contentLayer->add(make<Layer>(), kPictureZ);
    if (Sprite* picture = backgroundLayer->addNew<Sprite>(LevelUtil::CURRENT_LOCATION + "_small.jpg")) {
        picture->setPosition(kDesignCentre);
        picture->stretchTo({kDesignSize.width * kPictureZoom, kDesignSize.height * kPictureZoom});
        picture->setOpacity(kPictureOpacity);
    }
}

float TorvixerRaceForPrizesTerms::addTexts() {
    float y = addParagraph(getText("menu.comp_tc.title"), kTitleFontSize, kTextTopLeft.y);
    y = addParagraph(getText("menu.comp_tc.subtitle"), kSubtitleFontSize, y) - kHeadingGap;
    y = addParagraph(getText("menu.comp_tc.notice"), kNoticeFontSize, y) - kHeadingGap;
    for (const std::string& paragraph : paragraphsOf(getText("menu.comp_tc.copy"))) {
        y = addParagraph(paragraph, kCopyFontSize, y);
    }
    return y;
}

// The answer is the `top` of the next paragraph. The label measures itself in enlarged units, so
// its height counts only after `scaleY`.
float TorvixerRaceForPrizesTerms::addParagraph(const std::string& text, float fontSize, float top) {
    const Label* label = contentLayer->add(createLabel(text, fontSize, {kTextTopLeft.x, top}));
    return top - label->size().height * label->scaleY();
}

// Sets the text at the window's resolution and shrinks it back, which keeps it sharp: at a scale
// of 2, size 16 is set at 32 and the width of 560 at 1120, then shown at one half.
std::shared_ptr<Label> TorvixerRaceForPrizesTerms::createLabel(const std::string& text, float fontSize,
                                                               Point topLeft) const {
    auto label = make<Label>(text, "Verdana", fontSize * scale(), Size{kTextWidth * scale(), 0});
    label->setName("paragraph_txt");
    label->setAnchor({0, 1});
    label->setScale(1 / scale());
    label->setPosition(snapped(topLeft, scale()));
    return label;
}

// The middle piece is as tall as the space from the top of the design area to the end of the text,
// but starts 16 units lower, under the top piece. It therefore ends at `textBottom` - 16, and that
// is the answer; the bottom piece hangs below it.
float TorvixerRaceForPrizesTerms::addPanel(float textBottom) {
    const float middleTop = kDesignSize.height - kPanelTopHeight;
    const float middleHeight = kDesignSize.height - textBottom;
    addPanelPiece("comp_bg_top.png", kDesignSize.height);
    addPanelPiece("comp_bg_middle.png", middleTop, middleHeight);
    addPanelPiece("comp_bg_bottom.png", middleTop - middleHeight);
    return middleTop - middleHeight;
}

void TorvixerRaceForPrizesTerms::addPanelPiece(const std::string& picture, float top,
                                               std::optional<float> height) {
    Sprite* piece = contentLayer->add(make<Sprite>(picture), kPanelZ);
    if (!piece) return;
    piece->setAnchor({0.5f, 1});
    piece->setPosition({kDesignCentre.x, top});
    piece->setScale(Director::shared().contentScale());
    // Has to follow `setScale`, which would overwrite the stretch.
    if (height) piece->setScaleY(*height / piece->size().height);
}

void TorvixerRaceForPrizesTerms::update(float /*dt*/) {
    // While a finger is down, `touchesMoved` has already added the drag to `offset`. The decay
    // runs per frame, not per second: a glide that starts at 10 covers about 500 points in all,
    // unless a bound stops it.
    if (!touching) offset += velocity;
    velocity = static_cast<float>(velocity * (touching ? kHeldDecay : kGlideDecay));
    // A column shorter than the screen has its bounds crossed, and stays at its top.
    offset = std::max(lowerBound, std::min(offset, upperBound));
    contentLayer->setPosition({0, std::round(offset) / scale()});
    // This layer is a child of the column's, so the two movements add up: a column raised by 100
    // moves the picture by 1 on the screen.
    backgroundLayer->setPosition({0, -kPictureLag * contentLayer->position().y});
    // Opens an empty slot for the coming frame, so eight frames without a move clear the history.
    std::shift_left(dragHistory.begin(), dragHistory.end(), 1);
    dragHistory.back() = 0;
}

void TorvixerRaceForPrizesTerms::touchesBegan(Touches touches) {
    lastTouchY = touches.front().position.y;
    velocity = 0;
    touching = true;
}

void TorvixerRaceForPrizesTerms::touchesMoved(Touches touches) {
    const float y = touches.front().position.y;
    if (lastTouchY) {
        velocity = y - *lastTouchY;
        offset += velocity;
        dragHistory.back() = velocity;
    }
    lastTouchY = y;
}

void TorvixerRaceForPrizesTerms::touchesEnded(Touches touches) {
    lastTouchY = touches.front().position.y;
    touching = false;
    // A finger slows before it lifts, so the glide takes the strongest recent drag rather than the last.
    const float balance = std::accumulate(dragHistory.begin(), dragHistory.end(), 0.f);
    // The sum decides the direction, so a twitch back at the end does not turn the glide: drags of
    // 3, 12, 6 and -1 add up to 20 and give 12. Once a finger has rested for eight frames the sum
    // is 0, and what the decay left of the velocity stays.
    if (balance > 0) velocity = std::ranges::max(dragHistory);
    if (balance < 0) velocity = std::ranges::min(dragHistory);
}

void TorvixerRaceForPrizesTerms::onMenuItemPressed(MenuItem& item) {
    if (item.name() == "close_btn") {
        Director::shared().pop();
    } else {
        AbstractScene::onMenuItemPressed(item);
    }
}

}  // namespace torvixer
