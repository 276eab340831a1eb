#include "engine/draw/Font.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>

#include "engine/io/Files.h"
#include "engine/io/Log.h"
#include "engine/io/Utf8.h"

namespace torvixer {
namespace {

constexpr auto kCondensedFile = "fonts/RobotoCondensed-Bold.ttf";
constexpr auto kRegularFile = "fonts/Roboto-Regular.ttf";
constexpr auto kFallbackFile = "fonts/DroidSansFallbackFull.ttf";

/// Measures come in whole pixels, so they are taken at a size where that is fine enough.
constexpr int kMeasuringPixelsPerEm = 512;
/// Sizes are whole points. At 9 points one dot per inch is an eighth of a pixel per em.
constexpr int kPaintingPoints = 9;
constexpr float kDpiPerPixel = 8;

using Face = std::unique_ptr<TTF_Font, decltype(&TTF_CloseFont)>;
using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

Face openFace(const std::string& path, int hinting) {
    static const bool ready = TTF_Init() == 0;
    Face face(ready && Files::exists(path) ? TTF_OpenFont(path.c_str(), kMeasuringPixelsPerEm) : nullptr,
              TTF_CloseFont);
    if (face) TTF_SetFontHinting(face.get(), hinting);
    return face;
}

void addCoverage(const SDL_Surface& run, Image& canvas, int left, int top) {
    for (int y = std::max(0, -top); y < std::min(run.h, canvas.height - top); ++y) {
        const auto* row = static_cast<const std::uint8_t*>(run.pixels) + y * run.pitch;
        for (int x = std::max(0, -left); x < std::min(run.w, canvas.width - left); ++x) {
            std::uint8_t& alpha = canvas.pixelAt(left + x, top + y)[3];
            alpha = std::max(alpha, row[x]);
        }
    }
}

}  // namespace

/// One font file, opened once to measure and once to paint.
class FontFile {
public:
    /// Lives as long as the process.
    static FontFile& named(const std::string& name) {
        static std::map<std::string, FontFile> files;
        const std::string path = Files::fullPath(name);
        const auto [entry, isNew] = files.try_emplace(path, path);
        if (isNew && !entry->second.measuring_) Log::write("Font", "cannot load " + name);
        return entry->second;
    }

    explicit FontFile(const std::string& path)
        : measuring_(openFace(path, TTF_HINTING_NONE)),
          painting_(openFace(path, TTF_HINTING_LIGHT_SUBPIXEL)) {}

    bool has(char32_t character) const {
        return measuring_ && TTF_GlyphIsProvided32(measuring_.get(), character);
    }

    float advance(char32_t character) {
        const auto [entry, isNew] = advances_.try_emplace(character, 0);
        if (isNew && measuring_) {
            TTF_GlyphMetrics32(measuring_.get(), character, nullptr, nullptr, nullptr, nullptr,
                               &entry->second);
        }
        return static_cast<float>(entry->second) / kMeasuringPixelsPerEm;
    }

    float width(const std::string& run) const {
        int pixels = 0;
        if (measuring_) TTF_SizeUTF8(measuring_.get(), run.c_str(), &pixels, nullptr);
        return static_cast<float>(pixels) / kMeasuringPixelsPerEm;
    }

    /// Answers the width painted, in pixels.
    int paint(const std::string& run, float pixelsPerEm, Image& canvas, int left, int baseline) {
        const auto dpi = static_cast<unsigned>(std::lround(pixelsPerEm * kDpiPerPixel));
        if (!painting_ || dpi == 0) return 0;
        if (dpi != dpi_ && TTF_SetFontSizeDPI(painting_.get(), kPaintingPoints, dpi, dpi) != 0) return 0;
        dpi_ = dpi;
        // A shaded text is one byte of coverage a pixel.
        const Surface picture(TTF_RenderUTF8_Shaded(painting_.get(), run.c_str(), {255, 255, 255}, {}),
                              SDL_FreeSurface);
        if (!picture) return 0;
        addCoverage(*picture, canvas, left, baseline - ascentOf(run));
        return picture->w;
    }

private:
    /// Accents on capitals can rise above the font's ascent, and then push the baseline of a picture down.
    int ascentOf(const std::string& run) const {
        int ascent = TTF_FontAscent(painting_.get());
        for (const char32_t character : Utf8::decode(run)) {
            int top = 0;
            TTF_GlyphMetrics32(painting_.get(), character, nullptr, nullptr, nullptr, &top, nullptr);
            ascent = std::max(ascent, top);
        }
        return ascent;
    }

    Face measuring_;
    Face painting_;
    unsigned dpi_ = 0;
    std::unordered_map<char32_t, int> advances_;
};

Font::Font(std::string_view name) {
    // The names that the menus and the text fields are given all mean the game's one typeface.
    const bool condensed =
        name == "FuturaStd-CondensedBold.ttf" || name == "Thonburi-Bold" || name == "Thonburi";
    file_ = &FontFile::named(condensed ? kCondensedFile : kRegularFile);
}

FontFile& Font::fileFor(char32_t character) const {
    if (character < 0x80 || file_->has(character)) return *file_;
    static FontFile& fallback = FontFile::named(kFallbackFile);
    return fallback.has(character) ? fallback : *file_;
}

template <class Visit>
void Font::forEachRun(std::u32string_view line, Visit visit) const {
    while (!line.empty()) {
        FontFile& file = fileFor(line.front());
        std::size_t length = 1;
        while (length < line.size() && &fileFor(line[length]) == &file) ++length;
        visit(file, Utf8::encode(line.substr(0, length)));
        line.remove_prefix(length);
    }
}

float Font::advance(char32_t character) const {
    return fileFor(character).advance(character);
}

float Font::width(std::u32string_view line) const {
    float total = 0;
    forEachRun(line, [&](const FontFile& file, const std::string& run) { total += file.width(run); });
    return total;
}

void Font::paint(std::u32string_view line, float pixelsPerEm, Image& canvas, int left, int baseline) const {
    forEachRun(line, [&](FontFile& file, const std::string& run) {
        left += file.paint(run, pixelsPerEm, canvas, left, baseline);
    });
}

}  // namespace torvixer
