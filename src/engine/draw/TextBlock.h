#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/draw/Font.h"
#include "engine/scene/Geometry.h"

namespace torvixer {

enum class TextAlign { Left, Center, Right };

/// In points. A side of the box that is 0 takes the size of the text.
struct TextStyle {
    Font font;
    float fontSize = 0;
    Size box;
    TextAlign align = TextAlign::Left;
};

/// A text broken into lines and placed in its box. Lines that do not fit the box are left out whole, but
/// never the first.
class TextBlock {
public:
    TextBlock(std::string_view text, const TextStyle& style);

    Size size() const { return size_; }
    /// A line was left out, or a word had to be split.
    bool isClipped() const { return isClipped_; }
    bool isBlank() const { return right_ <= left_; }

    /// White, at `density` pixels per point, and only as large as the lines with a small margin.
    Image paint(float density) const;
    /// Where the top-left corner of that picture lies in the box, in points with y up.
    Point pictureCorner(float density) const;
    /// The highest density at which the picture is not too large.
    float maxDensity() const;

private:
    struct Line {
        std::u32string text;
        float width = 0;
    };

    void addParagraph(std::u32string_view paragraph);
    std::size_t charactersThatFit(std::u32string_view text) const;
    void dropLinesOutsideBox();
    float leftOf(const Line& line) const;
    float linesHeight() const;
    float marginPixels(float density) const;

    TextStyle style_;
    std::vector<Line> lines_;
    Size size_;
    /// The span of the widest line.
    float left_ = 0;
    float right_ = 0;
    bool isClipped_ = false;
};

}  // namespace torvixer
