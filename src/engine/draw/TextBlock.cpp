/*
 * Breaks text into lines that fit a box and paints them into an image. The constructor does the
 * whole layout in points: it cleans the text, wraps each paragraph, drops lines below the box and
 * then measures what is left. Painting only scales that layout by a density in pixels per point,
 * so one block can be painted at several densities. paint() and pictureCorner() must use the same
 * margin, or the picture would be shown out of place.
 */
#include "engine/draw/TextBlock.h"

#include <algorithm>
#include <cmath>

#include "engine/io/Utf8.h"

namespace torvixer {
namespace {

constexpr std::size_t kMaxTextBytes = 16384;
/// Room around the lines for accents and overhanging letters.
constexpr float kMarginEms = 0.15f;
/// Keeps a box that was scaled and rounded from losing a line that fitted before.
constexpr float kTolerancePoints = 0.01f;

/// Chinese, Japanese and Korean, which may break between any two characters.
bool isIdeographic(char32_t character) {
    return (character >= 0x2E80 && character <= 0xD7AF) || (character >= 0xFF00 && character <= 0xFFEF);
}

bool mayBreakBetween(char32_t before, char32_t after) {
    // Checked first, because these marks also count as ideographic and would otherwise be allowed
    // to start a line.
    if (std::u32string_view(U"、。，！？：）」").find(after) != std::u32string_view::npos) return false;
    return after == ' ' || before == ' ' || before == '-' || isIdeographic(before) || isIdeographic(after);
}

/// The length of the longest line of at most `limit` characters. A word too long for a line is split.
std::size_t lineLength(std::u32string_view text, std::size_t limit) {
    if (limit >= text.size()) return text.size();
    // Searches backwards from the limit: "hello world" with limit 8 breaks at 6, after the space.
    for (std::size_t length = limit; length > 0; --length) {
        if (mayBreakBetween(text[length - 1], text[length])) return length;
    }
    // At least one character is taken even when none fits, so addParagraph() always gets on.
    return std::max<std::size_t>(limit, 1);
}

std::u32string printable(std::string_view text) {
    std::u32string characters = Utf8::decode(Utf8::cut(text, kMaxTextBytes));
    // Tabs must become spaces before control characters are removed, or the words around them
    // would join.
    std::replace(characters.begin(), characters.end(), U'\t', U' ');
    std::erase_if(characters, [](char32_t character) { return character < ' ' && character != '\n'; });
    return characters;
}

int nearest(float pixels) {
    return static_cast<int>(std::lround(pixels));
}

}  // namespace

TextBlock::TextBlock(std::string_view text, const TextStyle& style) : style_(style), size_(style.box) {
    const std::u32string characters = style.fontSize > 0 ? printable(text) : U"";
    // Running up to and including the end gives an empty text one empty line, and a final newline
    // another. So there is always a line for the code below to measure.
    for (std::size_t start = 0; start <= characters.size();) {
        const std::size_t end = std::min(characters.find('\n', start), characters.size());
        addParagraph(std::u32string_view(characters).substr(start, end - start));
        start = end + 1;
    }
    // Must come before measuring, so that dropped lines add nothing to the width or height.
    dropLinesOutsideBox();
    for (Line& line : lines_) line.width = style.font.width(line.text) * style.fontSize;
    const Line& widest = *std::max_element(lines_.begin(), lines_.end(),
                                           [](const Line& a, const Line& b) { return a.width < b.width; });
    if (size_.width <= 0) size_.width = widest.width;
    if (size_.height <= 0) size_.height = linesHeight();
    // Needs the final width, which leftOf() measures against. The widest line's extent encloses
    // those of the others.
    left_ = leftOf(widest);
    right_ = left_ + widest.width;
}

void TextBlock::addParagraph(std::u32string_view paragraph) {
    do {
        std::u32string_view line = paragraph.substr(0, lineLength(paragraph, charactersThatFit(paragraph)));
        const bool wraps = line.size() < paragraph.size();
        // A break where none is allowed means that a word was split, which counts as not fitting.
        isClipped_ |= wraps && !mayBreakBetween(line.back(), paragraph[line.size()]);
        // Spaces at the break are skipped here and trimmed from the line's end below, so neither
        // line shows them. When only spaces remain, the paragraph is finished.
        paragraph.remove_prefix(std::min(paragraph.find_first_not_of(' ', line.size()), paragraph.size()));
        while (wraps && line.ends_with(' ')) line.remove_suffix(1);
        lines_.push_back({std::u32string(line)});
    } while (!paragraph.empty());
}

std::size_t TextBlock::charactersThatFit(std::u32string_view text) const {
    if (style_.box.width <= 0) return text.size();
    float width = 0;
    for (std::size_t count = 0; count < text.size(); ++count) {
        width += style_.font.advance(text[count]) * style_.fontSize;
        // With characters 10 points wide and a box of 25, the third reaches 30 and the answer is
        // 2.
        if (width > style_.box.width + kTolerancePoints) return count;
    }
    return text.size();
}

/// A line counts as inside when its letters are; the gap below it may stick out.
void TextBlock::dropLinesOutsideBox() {
    if (style_.box.height <= 0) return;
    const float gap = (Font::kLineHeight - 1) * style_.fontSize;
    while (linesHeight() - gap > style_.box.height + kTolerancePoints) {
        // Losing an empty line hides nothing, so it does not count as clipped.
        isClipped_ |= !lines_.back().text.empty();
        // The last line stays even if it is too tall, since the constructor needs one.
        if (lines_.size() == 1) return;
        lines_.pop_back();
    }
}

// A 60-point line in a width of 100 starts at 20 when centred and at 40 when aligned right.
float TextBlock::leftOf(const Line& line) const {
    const float spare = size_.width - line.width;
    if (style_.align == TextAlign::Left) return 0;
    return style_.align == TextAlign::Center ? spare / 2 : spare;
}

float TextBlock::linesHeight() const {
    return static_cast<float>(lines_.size()) * Font::kLineHeight * style_.fontSize;
}

// Whole pixels: 15 points at density 2 give 4.5, rounded up to 5, plus 1.
float TextBlock::marginPixels(float density) const {
    return std::ceil(kMarginEms * style_.fontSize * density) + 1;
}

Image TextBlock::paint(float density) const {
    const float margin = marginPixels(density);
    const float pixelsPerEm = style_.fontSize * density;
    Image picture = Image::clear(nearest((right_ - left_) * density + 2 * margin),
                                 nearest(linesHeight() * density + 2 * margin));
    float baseline = margin + Font::kAscent * pixelsPerEm;
    for (const Line& line : lines_) {
        const float left = margin + (leftOf(line) - left_) * density;
        // Only the position passed on is rounded; the running baseline stays exact, so rounding
        // errors do not add up over the lines.
        style_.font.paint(line.text, pixelsPerEm, picture, nearest(left), nearest(baseline));
        baseline += Font::kLineHeight * pixelsPerEm;
    }
    return picture;
}

// The picture's top left corner in points with y up, one margin outside the text, which hangs from
// the top of the block.
Point TextBlock::pictureCorner(float density) const {
    const float margin = marginPixels(density) / density;
    return {left_ - margin, size_.height + margin};
}

float TextBlock::maxDensity() const {
    // A whole em leaves room for both margins, and a few pixels for rounding them up.
    constexpr float kUsablePixels = Image::kMaxSidePixels - 8;
    // The longer side decides, as neither may exceed the image limit.
    return kUsablePixels / (std::max(right_ - left_, linesHeight()) + style_.fontSize);
}

}  // namespace torvixer
