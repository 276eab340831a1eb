#pragma once

#include <string_view>

#include "engine/draw/Image.h"

namespace torvixer {

class FontFile;

/// A typeface of the app package, with a fallback for the characters that it lacks. Lengths are ems, shares
/// of the font size, so a text wraps alike at every scale. A missing or damaged font draws nothing.
class Font {
public:
    static constexpr float kLineHeight = 1.172f;
    /// From the top of a line to its baseline.
    static constexpr float kAscent = 0.928f;

    /// The game's font names are aliases of the packaged typefaces.
    explicit Font(std::string_view name);

    /// Without kerning, which makes it quick.
    float advance(char32_t character) const;
    float width(std::u32string_view line) const;
    /// Adds the line's coverage to the alpha of `canvas`. `left` and `baseline` are pixels, y down.
    void paint(std::u32string_view line, float pixelsPerEm, Image& canvas, int left, int baseline) const;

private:
    FontFile& fileFor(char32_t character) const;
    /// Calls `visit(file, utf8)` for each stretch of the line that comes from one file.
    template <class Visit>
    void forEachRun(std::u32string_view line, Visit visit) const;

    FontFile* file_;
};

}  // namespace torvixer
