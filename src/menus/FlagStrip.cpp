/*
 * Runs a strip of flag buttons and a row of location pictures that slides with it. The background
 * layer and arrange() must come before a selection. Selecting sets the index and the location,
 * loads a missing picture and calls onSelected; update() then wraps the index, scrolls, eases both
 * rows and hides or frees distant pictures. slots[i] belongs to the strip's child i, so the
 * children must keep their order after arrange().
 */
#include "menus/FlagStrip.h"

#include <algorithm>
#include <cmath>

#include "core/state/LevelUtil.h"
#include "core/state/TXBundleManager.h"
#include "core/ui/AbstractScene.h"
#include "engine/draw/TextureCache.h"
#include "engine/io/Device.h"
#include "engine/scene/Director.h"

namespace torvixer {
namespace {

const std::string kFlagPrefix = "flag_";
const std::string kFirstFlag = "flag_at";

/// In design units.
constexpr Point kStripPosition{0, 117};
constexpr float kFirstFlagX = 130;
constexpr float kFlagSpacing = 83;
/// How far beside the view a picture is still drawn.
constexpr float kDrawnMargin = 16;

constexpr int kFlagsInView = 7;
// Covers an eighth of the remaining way each frame, so the slide slows down as it nears its end:
// 80 units become 70.
constexpr float kSlidePerFrame = 0.125f;
constexpr int kMaxHiddenFrames = 120;

void slideTowards(Node& node, float x, float share) {
    node.setPosition({std::lerp(node.position().x, x, share), node.position().y});
}

}  // namespace

FlagStrip::FlagStrip(AbstractScene& screen, Pictures pictures, int& remembered,
                     std::function<void()> onSelected)
    : screen(screen), pictures(pictures), remembered(remembered), onSelected(std::move(onSelected)) {}

std::string FlagStrip::countryCodeToFlagCode(const std::string& code) {
    const std::string lower = AbstractScene::toLowerCase(code);
    return lower == "gb" ? "uk" : lower;
}

void FlagStrip::addBackgroundLayer() {
    backgroundLayer = screen.addNew<Layer>();
}

void FlagStrip::arrange() {
    const ImageItem* first = screen.getButtonByName(kFirstFlag);
    if (!first) return;
    strip = static_cast<Menu*>(first->parent());
    strip->setPosition(kStripPosition);

    const std::string homeFlag = kFlagPrefix + countryCodeToFlagCode(Device::countryCode());
    // A copy, because removeAllChildren() empties the original; it also keeps the flags alive
    // until they are added again.
    std::vector<std::shared_ptr<Node>> flags = strip->children();
    std::ranges::stable_sort(flags, {}, [&](const std::shared_ptr<Node>& flag) {
        // The stable sort leaves all other flags in their layout order.
        return flag->name() == kFirstFlag ? 0 : flag->name() == homeFlag ? 1 : 2;
    });
    strip->removeAllChildren();
    for (const std::shared_ptr<Node>& flag : flags) {
        // flagCount() grows with each slot added below, so the flags land at x 130, 213, 296 and
        // so on.
        strip->add(flag)->setPosition({kFirstFlagX + kFlagSpacing * flagCount(), 0});
        slots.emplace_back();
    }
}

void FlagStrip::selectFlag(const std::string& name) {
    for (int i = 0; i < flagCount(); ++i) {
        auto& flag = static_cast<MenuItem&>(*strip->children()[i]);
        flag.setEnabled(flag.name() != name);
        // A name without a flag leaves the index at its earlier value, at first the remembered
        // one.
        if (flag.name() == name) selected = i;
    }
    // The minimum keeps substr() from throwing on a name shorter than the prefix, which gives an
    // empty location.
    LevelUtil::CURRENT_LOCATION = name.substr(std::min(name.size(), kFlagPrefix.size()));
    if (selected >= 0 && selected < flagCount() && !slots[selected].picture) loadPicture();
    onSelected();
}

void FlagStrip::selectFlagByIndex(int index) {
    if (index >= 0 && index < flagCount()) selectFlag(strip->children()[index]->name());
}

void FlagStrip::moveSelection(int places) {
    // May step out of range, where selectFlagByIndex() does nothing. From 0 a step left gives -1,
    // and update() then selects the last flag.
    selected += places;
    selectFlagByIndex(selected);
}

bool FlagStrip::onPressed(const std::string& name) {
    if (name == "left_btn") {
        moveSelection(-1);
    } else if (name == "right_btn") {
        moveSelection(1);
    } else if (name.starts_with("flag")) {
        selectFlag(name);
    } else {
        return false;
    }
    return true;
}

void FlagStrip::loadPicture() {
    TextureCache& textures = TextureCache::shared();
    if (pictures == Pictures::Frugal && Director::shared().contentScale() > 1) {
        // The default format is shared by all later loads, so it is set back right after this
        // picture, even when loading failed.
        textures.setDefaultFormat(PixelFormat::RGB565);
    }
    const std::string& location = LevelUtil::CURRENT_LOCATION;
    const std::string large = location + "_large.jpg";
    std::shared_ptr<Sprite> picture =
        TXBundleManager::loadCopy(large, [&] { return make<Sprite>(TXBundleManager::readablePath(large)); });
    if (!picture) picture = make<Sprite>(location + "_small.jpg");
    textures.setDefaultFormat(PixelFormat::RGBA8888);
    // The slot stays empty, so the next selection of this flag tries again.
    if (!picture) return;
    picture->stretchTo(kDesignSize);
    // Pictures stand one design width apart; slide() shifts the layer by the same width times the
    // index, which centres the chosen one.
    picture->setPosition(kDesignCentre + Point{kDesignSize.width * selected, 0});
    slots[selected] = {.picture = backgroundLayer->add(picture)};
}

void FlagStrip::update() {
    if (!strip) return;
    if (selected < 0) {
        selectFlagByIndex(flagCount() - 1);
    } else if (selected >= flagCount()) {
        selectFlagByIndex(0);
    }
    scrollWindow();
    slide(kSlidePerFrame);
    optimiseRenderingForBackground();
    // Stored after the wrap, so that a passing -1 is not what the next screen starts from.
    remembered = selected;
}

void FlagStrip::jumpToSelection() {
    if (strip) slide(1);
}

void FlagStrip::scrollWindow() {
    // Both neighbours of the chosen flag stay in view, as far as the strip reaches.
    firstVisible = std::clamp(firstVisible, selected + 2 - kFlagsInView, selected - 1);
    firstVisible = std::max(std::min(firstVisible, flagCount() - kFlagsInView), 0);
}

void FlagStrip::slide(float share) {
    slideTowards(*strip, -kFlagSpacing * firstVisible, share);
    slideTowards(*backgroundLayer, -kDesignSize.width * selected, share);
}

void FlagStrip::optimiseRenderingForBackground() {
    for (Slot& slot : slots) {
        if (!slot.picture) continue;
        const float offCentre = slot.picture->position().x + backgroundLayer->position().x - kDesignCentre.x;
        // At rest the pictures next to the chosen one are exactly one width away, so they stay
        // visible and are not freed.
        const bool inView = std::abs(offCentre) <= kDesignSize.width + kDrawnMargin;
        slot.picture->setVisible(inView);
        slot.hiddenFrames = inView ? 0 : slot.hiddenFrames + 1;
        if (pictures == Pictures::Frugal && slot.hiddenFrames > kMaxHiddenFrames) {
            slot.picture->removeFromParent();
            // Clears the pointer along with the picture, and makes selectFlag() load it anew.
            slot = {};
        }
    }
}

}  // namespace torvixer
