#pragma once

#include <functional>
#include <string>
#include <vector>

#include "content/kit/Canvas.h"
#include "content/menus/Element.h"

namespace torvixer::content {

class Job;

/// What an element looks like: its drawing, then its flag, kart and icon, then the layers it comes `with`.
class Picture {
public:
    enum class State { Up, Down };

    Picture(Job& job, const Element& element, State state = State::Up);

    /// Without the margin that holds its shadow.
    Size size() const { return face; }
    float margin() const { return shadowMargin; }
    /// A file name without its ending that only equal pictures share, whichever package they are in.
    std::string name() const;
    /// `scale` is pixels to a unit.
    Canvas render(double scale) const;

private:
    struct Layer {
        std::string recipe;                  ///< Everything that `paint` depends on.
        std::function<void(Canvas&)> paint;  ///< Around the origin.
        Point centre;                        ///< From the picture's centre, y up.
    };

    void addDrawing(const Element& element, const std::string& id, Size size, ColorF color, Point centre);
    void addFlag(Job& job, const Element& element, Point centre);
    void addKart(Job& job, const Element& element, Point centre);
    void addIcon(const Element& element, State state, Point centre);
    void addPicture(Job& job, const Element& element);
    void paint(Canvas& canvas) const;

    Size face;
    float shadowMargin;
    float opacity;
    std::vector<Layer> layers;
};

/// The colour of an element's icon and caption: its `ink`, or else whichever stands out on its `color`.
ColorF inkOf(const Element& element);
/// The width at a button's left end that its icon takes from its caption.
float iconZoneOf(const Element& element, Size size);

/// Calls `write` with the name and the bytes of each file that a list of loose pictures stands for.
void renderLoosePictures(Job& job, const Theme& theme, const Source& entries,
                         const std::function<void(const std::string&, const Bytes&)>& write);

}  // namespace torvixer::content
