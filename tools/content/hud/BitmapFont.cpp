/*
 * Turns a font's settings into one packed picture of glyphs and a text table that says where each
 * glyph lies. Typeface measures and draws single characters, and writeBitmapFont collects them on
 * a sheet, packs it and writes one record per packed frame. The margin ties the two together:
 * drawing adds it on both sides of a glyph, and the record takes it off the horizontal offset
 * again.
 */
#include "content/hud/BitmapFont.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

#include "content/kit/Build.h"
#include "content/kit/Fonts.h"
#include "content/kit/Sheet.h"
#include "content/kit/Source.h"

namespace torvixer::content {
namespace {

/// Clear pixels on each side of a glyph's advance, for its shadow and for filtering.
constexpr int MARGIN = 8;
constexpr double SHADOW_OFFSET_PIXELS = 2;
constexpr std::string_view DIGITS = "0123456789";

class Typeface {
public:
    explicit Typeface(const Source& font)
        : size(font["size"].integer()), colour(font["color"].color()), shadow(font["shadow"].color()) {
        useOnlyOurFonts();
        // The widest digit sets the advance of all ten: if the widest measures 10.6, every digit
        // moves the pen by 11. Measuring reads the size, which the initialisers above have already
        // set.
        for (const char digit : DIGITS) digitWidth = std::max(digitWidth, extentsOf(digit).x_advance);
    }

    int lineHeight() const { return size; }

    int advanceOf(char character) const {
        const bool isDigit = DIGITS.find(character) != std::string_view::npos;
        return static_cast<int>(std::lround(isDigit ? digitWidth : extentsOf(character).x_advance));
    }

    Canvas draw(char character) const {
        Canvas canvas(advanceOf(character) + 2 * MARGIN, lineHeight());
        select(canvas);
        // Centres the character in its cell. A digit with an advance of 9 in a shared advance of
        // 11 gets a canvas of 27 and starts at 9, one pixel past the margin.
        const double left = (canvas.width() - extentsOf(character).x_advance) / 2;
        // Cairo's y bearing is negative for ink above the baseline. With a line of 40 and a "1"
        // that rises 28, the baseline is (40 + 28) / 2 = 34, which leaves 6 pixels above and
        // below. Every character uses the bearing of "1", so they all share one baseline.
        const double baseline = std::round((lineHeight() - extentsOf('1').y_bearing) / 2);
        // The shadow is filled first, so that the glyph covers it where they overlap.
        for (const auto& [ink, offset] : {std::pair{shadow, SHADOW_OFFSET_PIXELS}, std::pair{colour, 0.0}}) {
            cairo_move_to(canvas.cr(), left + offset, baseline + offset);
            cairo_text_path(canvas.cr(), std::string(1, character).c_str());
            canvas.setColor(ink);
            cairo_fill(canvas.cr());
        }
        return canvas;
    }

private:
    void select(const Canvas& canvas) const {
        cairo_select_font_face(canvas.cr(), "Roboto Condensed", CAIRO_FONT_SLANT_NORMAL,
                               CAIRO_FONT_WEIGHT_BOLD);
        cairo_set_font_size(canvas.cr(), size);
    }

    // Cairo measures text only through a context, so a canvas of one pixel serves, with the same
    // face and size as for drawing.
    cairo_text_extents_t extentsOf(char character) const {
        const Canvas canvas(1, 1);
        select(canvas);
        cairo_text_extents_t extents;
        cairo_text_extents(canvas.cr(), std::string(1, character).c_str(), &extents);
        return extents;
    }

    int size;
    ColorF colour;
    ColorF shadow;
    double digitWidth = 0;
};

}  // namespace

void writeBitmapFont(Job& job, const std::string& base, const Source& font) {
    font.allowOnly({"characters", "size", "color", "shadow"});
    const Typeface typeface(font);
    Sheet sheet;
    for (const char character : font["characters"].text()) {
        // The bytes of a multi-byte UTF-8 character fail here whether char is signed or not: they
        // are either negative or above "~".
        if (character < ' ' || character > '~') font["characters"].fail("only printable ASCII is supported");
        sheet.add(std::string(1, character), typeface.draw(character));
    }

    const Sheet::Packed packed = sheet.pack();
    std::string records = fmt::format("height {}\n", typeface.lineHeight());
    for (const Sheet::Frame& glyph : packed.frames) {
        const char character = glyph.name.front();
        // The character is written as its code, so "A" becomes 65. A frame offset of 10 is
        // recorded as 2 once the margin of 8 is gone.
        records += fmt::format("glyph {} {} {} {} {} {} {} {}\n", static_cast<int>(character), glyph.place.x,
                               glyph.place.y, glyph.place.width, glyph.place.height,
                               static_cast<int>(glyph.offset.x) - MARGIN, static_cast<int>(glyph.offset.y),
                               typeface.advanceOf(character));
    }
    job.write(base + ".fnt", records);
    job.write(base + ".png", packed.picture.png());
}

}  // namespace torvixer::content
