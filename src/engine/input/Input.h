#pragma once

#include <string_view>

#include "engine/scene/Layer.h"

namespace torvixer {

class MenuItem;

enum class TouchPhase { Began, Moved, Ended, Cancelled };

/// Where the shell's input enters the running scene. For the drawing thread, between frames.
class Input {
public:
    /// Menus get touches first, the topmost before the others; what they leave goes to the listening layers.
    /// Nothing is delivered while the scene is changing.
    static void touch(TouchPhase phase, Touches touches);
    static void touch(TouchPhase phase, Touch one) { touch(phase, Touches(&one, 1)); }
    /// In g, positive to the right of the screen.
    static void tilt(float x);
    /// For the text field that has the keyboard, if any.
    static void type(std::string_view text);
    static void deleteBackward();

    /// The item that a touch there would press, or null.
    static MenuItem* itemAt(Point windowPoint);
    /// Window points for surface pixels, which count from the top.
    static Point fromPixels(float x, float y);

private:
    /// These answer whether the touch is one for the layers.
    static bool begin(const Touch& touch);
    static bool proceed(TouchPhase phase, const Touch& touch);
};

}  // namespace torvixer
