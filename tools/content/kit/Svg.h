#pragma once

#include <map>
#include <memory>
#include <string>

#include "content/kit/Canvas.h"

namespace torvixer::content {

/// What stands for each `{{name}}` in a drawing.
using Substitutions = std::map<std::string, std::string, std::less<>>;

/// "#rrggbb", without the alpha.
std::string hexOf(ColorF color);

/// A drawing, in its own units with y down. Its text can be set in "Roboto" and "Roboto Condensed", and
/// never depends on the other fonts of the machine. One drawing is used by one thread at a time.
class Svg {
public:
    static Svg load(const std::string& path, const Substitutions& values = {});
    /// `name` is what errors call the drawing.
    Svg(const std::string& text, std::string name, const Substitutions& values = {});

    Size size() const;
    bool has(const std::string& id) const;
    /// Around the element's ink, where it stands in the drawing.
    Rect bounds(const std::string& id) const;

    /// Draws with the canvas's transform: everything, or one element where it stands in the drawing.
    void draw(Canvas& canvas, const std::string& id = "") const;
    Canvas render(double scale = 1) const;
    /// The element alone, cut to whole units around its ink: twice the scale gives twice the size.
    Canvas render(const std::string& id, double scale = 1) const;
    /// The element (or with no id, everything) within `area` of the drawing.
    Canvas render(const std::string& id, Rect area, double scale) const;

private:
    struct Document;
    std::shared_ptr<Document> document;
};

}  // namespace torvixer::content
