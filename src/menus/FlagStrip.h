#pragma once

#include <functional>
#include <string>
#include <vector>

namespace torvixer {

class AbstractScene;
class Layer;
class Menu;
class Sprite;

/// The choice of a location: a screen's flag buttons in a strip that scrolls to keep the chosen one in view,
/// and behind the screen a row of location pictures that slides with it. A picture is loaded when its flag is
/// chosen. With a layout that has no "flag_at" there is no strip, and the location stays as it is.
class FlagStrip {
public:
    enum class Pictures {
        Kept,
        /// In 16 bits at high resolution, and freed after a while out of view.
        Frugal,
    };

    /// `remembered` outlives the screen, and is where the next one starts when the location has no flag.
    /// `onSelected` ends every selection, once LevelUtil::CURRENT_LOCATION is set.
    FlagStrip(AbstractScene& screen, Pictures pictures, int& remembered, std::function<void()> onSelected);

    /// Before the screen's packages, which are drawn over it.
    void addBackgroundLayer();
    /// After the package with the flags: the built-in location comes first, then the device's country.
    void arrange();
    /// `name` is "flag_" and a location code.
    void selectFlag(const std::string& name);
    void selectFlagByIndex(int index);
    /// Past either end the selection wraps round in the next update.
    void moveSelection(int places);
    /// Acts on the flags, "left_btn" and "right_btn"; false for any other name.
    bool onPressed(const std::string& name);

    /// Once a frame.
    void update();
    /// Ends the slide that the last update began.
    void jumpToSelection();

    static std::string countryCodeToFlagCode(const std::string& code);

private:
    struct Slot {
        Sprite* picture = nullptr;
        int hiddenFrames = 0;
    };

    int flagCount() const { return static_cast<int>(slots.size()); }
    void loadPicture();
    void scrollWindow();
    /// Moves the strip and the pictures that share of the way to their places.
    void slide(float share);
    void optimiseRenderingForBackground();

    AbstractScene& screen;
    Pictures pictures;
    int& remembered;
    std::function<void()> onSelected;

    Menu* strip = nullptr;
    Layer* backgroundLayer = nullptr;
    /// One for each flag.
    std::vector<Slot> slots;
    int selected = remembered;
    int firstVisible = 0;
};

}  // namespace torvixer
