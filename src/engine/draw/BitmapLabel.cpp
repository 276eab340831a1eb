/*
 * Reads bitmap fonts from text files and draws a line of text with them, one textured quad for
 * each character that has a picture. Labels share fonts through a map keyed by path; the
 * constructor and `setText` measure the text, so `draw` only walks the glyphs. Fonts count in
 * pixels and nodes in points, and `pointsPerPixel` converts both when measuring and when drawing.
 */
#include "engine/draw/BitmapLabel.h"

#include <array>
#include <map>

#include "engine/draw/Renderer.h"
#include "engine/draw/TextureCache.h"
#include "engine/io/Files.h"
#include "engine/io/Notation.h"
#include "engine/scene/Director.h"

namespace torvixer {

/// The ASCII characters of one picture, in pixels with y down.
struct BitmapFont {
    struct Glyph {
        Rect rect;
        Point offset;
        float advance = 0;
    };

    /// A character that the font lacks takes no room.
    Glyph glyph(unsigned char code) const { return code < glyphs.size() ? glyphs[code] : Glyph(); }

    TexturePtr texture;
    float lineHeight = 0;
    std::array<Glyph, 128> glyphs;
};

namespace {

using BitmapFontPtr = std::shared_ptr<const BitmapFont>;

constexpr std::size_t kMaxFontFileBytes = 1 << 20;

std::map<std::string, BitmapFontPtr>& loadedFonts() {
    static std::map<std::string, BitmapFontPtr> fonts;
    return fonts;
}

// Takes two kinds of record, "height" with one number and "glyph" with a code, four numbers of
// `rect`, two of `offset` and the advance; others are skipped.
void readRecord(const std::vector<std::string_view>& words, BitmapFont& font) {
    const auto number = [&](std::size_t index) { return static_cast<float>(parseInt(words[index])); };
    if (words.size() == 2 && words[0] == "height") font.lineHeight = number(1);
    if (words.size() != 9 || words[0] != "glyph") return;
    // A negative code wraps to a huge index, so the one comparison below rejects it too.
    const auto code = static_cast<std::size_t>(parseInt(words[1]));
    if (code >= font.glyphs.size()) return;
    font.glyphs[code] = {{number(2), number(3), number(4), number(5)}, {number(6), number(7)}, number(8)};
}

// An unreadable file leaves the height at 0, which skips the picture and gives null.
BitmapFontPtr readFont(const std::string& path) {
    const Bytes file = Files::read(path, kMaxFontFileBytes).value_or(Bytes());
    auto font = std::make_shared<BitmapFont>();
    for (const std::string_view line : split(asText(file), "\r\n")) readRecord(split(line, " "), *font);
    if (font->lineHeight > 0) font->texture = TextureCache::shared().load(picturePathFor(path));
    return font->texture ? font : nullptr;
}

BitmapFontPtr loadFont(const std::string& name) {
    const std::string path = pathForContentScale(name);
    BitmapFontPtr& font = loadedFonts()[path];
    // A failed load leaves null in the map, so the next label with that font tries again.
    if (!font) font = readFont(path);
    return font;
}

float pointsPerPixel() {
    return 1 / static_cast<float>(Director::shared().contentScale());
}

}  // namespace

BitmapLabel::BitmapLabel(std::string_view text, const std::string& fontFile)
    : font_(loadFont(fontFile)), text_(text) {
    setAnchor({0.5f, 0.5f});
    measure();
}

void BitmapLabel::setText(std::string_view text) {
    if (text == text_) return;
    text_ = text;
    measure();
}

void BitmapLabel::purgeFonts() {
    loadedFonts().clear();
}

// Advances of 10, 10 and 10 with a line height of 20 give 15 by 10 points at content scale 2.
void BitmapLabel::measure() {
    if (!font_) return;
    float width = 0;
    for (const char code : text_) width += font_->glyph(code).advance;
    setSize({width * pointsPerPixel(), font_->lineHeight * pointsPerPixel()});
}

void BitmapLabel::draw(Renderer& renderer, const Transform& toWindow) {
    if (!font_) return;
    const Transform pixelsToWindow = toWindow * Transform{.a = pointsPerPixel(), .d = pointsPerPixel()};
    float pen = 0;
    for (const char code : text_) {
        const auto [rect, offset, advance] = font_->glyph(code);
        // Offsets run down from the top of the line but the target runs up: line height 20, offset
        // 3 and height 12 put the bottom edge at 5.
        const Rect target{pen + offset.x, font_->lineHeight - offset.y - rect.height, rect.width,
                          rect.height};
        if (rect.width > 0) renderer.drawQuad(font_->texture, rect, target, pixelsToWindow, tint());
        pen += advance;
    }
}

}  // namespace torvixer
