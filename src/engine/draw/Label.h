#pragma once

#include <string>
#include <string_view>

#include "engine/scene/Node.h"

namespace torvixer {

enum class TextAlign { Left, Center, Right };

/// UTF-8 text in a TrueType font, anchored at its centre; the font size is in points. Without a box the label
/// is as large as its text. With one, the text wraps and sits at the top, and a height of 0 is measured.
class Label : public TintedNode {
public:
    Label(std::string_view text, std::string_view font, float fontSize, Size box = {},
          TextAlign align = TextAlign::Left);

    const std::string& text() const { return text_; }
    /// Setting the same text again costs nothing.
    void setText(std::string_view text);
    float fontSize() const { return fontSize_; }
    /// Whether the text does not fit its box.
    bool isClipped() const;

protected:
    void draw(Renderer& renderer, const Transform& toWindow) override;

private:
    std::string text_;
    float fontSize_;
};

}  // namespace torvixer
