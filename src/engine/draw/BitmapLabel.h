#pragma once

#include <string>
#include <string_view>

#include "engine/scene/Node.h"

namespace torvixer {

struct BitmapFont;

/// One line in a bitmap font, anchored at its centre: for texts that change every frame. With a missing font
/// it shows nothing.
class BitmapLabel : public TintedNode {
public:
    BitmapLabel(std::string_view text, const std::string& fontFile);

    const std::string& text() const { return text_; }
    /// Allocates nothing for a short text.
    void setText(std::string_view text);

    /// Forgets the loaded fonts; labels keep theirs.
    static void purgeFonts();

protected:
    void draw(Renderer& renderer, const Transform& toWindow) override;

private:
    void measure();

    std::shared_ptr<const BitmapFont> font_;
    std::string text_;
};

}  // namespace torvixer
