#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/draw/TextBlock.h"
#include "engine/draw/Texture.h"
#include "engine/scene/Node.h"

namespace torvixer {

/// UTF-8 text in a TrueType font, anchored at its centre; the font size is in points. Without a box the label
/// is as large as its text. With one, the text wraps and sits at the top, and a height of 0 is measured.
/// The text is painted for the size at which it appears on the screen, so it is sharp at any scale.
class Label : public TintedNode {
public:
    Label(std::string_view text, std::string_view font, float fontSize, Size box = {},
          TextAlign align = TextAlign::Left);

    const std::string& text() const { return text_; }
    /// Setting the same text again costs nothing. In a box of a given width and height, a new text is not
    /// laid out until it is needed.
    void setText(std::string_view text);
    float fontSize() const { return style_.fontSize; }
    /// Whether the text does not fit its box.
    bool isClipped() const { return block().isClipped(); }

protected:
    void draw(Renderer& renderer, const Transform& toWindow) override;

private:
    const TextBlock& block() const;
    float densityToPaint(float shownDensity) const;
    void paint(float density);

    std::string text_;
    TextStyle style_;
    /// Empty until the text has been laid out.
    mutable std::optional<TextBlock> block_;

    /// Null until the text is first drawn.
    TexturePtr picture_;
    /// Pixels per point: of `picture_`, and on the screen in the last frame.
    float paintedDensity_ = 0;
    float lastDensity_ = 0;
};

}  // namespace torvixer
