#include "engine/draw/Texture.h"

#include <GLES/gl.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <utility>

namespace torvixer {
namespace {

using Pixels = std::vector<std::uint8_t>;

constexpr std::size_t kBytesWorthACopy = 1 << 20;

/// Whether every one of `count` pixels has full alpha. Eight bytes at a time: most pictures are opaque over
/// long runs.
bool allOpaque(const std::uint8_t* pixels, std::size_t count) {
    std::uint64_t alphas = ~std::uint64_t{0};
    std::size_t pixel = 0;
    for (; pixel + 2 <= count; pixel += 2) {
        std::uint64_t two = 0;
        std::memcpy(&two, pixels + pixel * 4, sizeof two);
        alphas &= two;
    }
    std::array<std::uint8_t, sizeof alphas> bytes{};
    std::memcpy(bytes.data(), &alphas, sizeof alphas);
    return bytes[3] == 255 && bytes[7] == 255 && (pixel == count || pixels[pixel * 4 + 3] == 255);
}

/// Filtering mixes neighbouring pixels; unless their colours are weighted by alpha first, the invisible
/// ones show as a fringe. Answers whether every pixel is opaque.
bool premultiply(Pixels& pixels) {
    constexpr std::size_t kRunBytes = 256 * 4;
    bool opaque = true;
    for (std::size_t start = 0; start < pixels.size(); start += kRunBytes) {
        const std::size_t end = std::min(pixels.size(), start + kRunBytes);
        if (allOpaque(&pixels[start], (end - start) / 4)) continue;
        opaque = false;
        for (std::size_t i = start; i < end; i += 4) {
            const unsigned alpha = pixels[i + 3];
            for (std::size_t channel = i; channel < i + 3; ++channel) {
                pixels[channel] = (pixels[channel] * alpha + 127) / 255;
            }
        }
    }
    return opaque;
}

/// The nearest of `highest + 1` levels for each value of a channel.
constexpr std::array<std::uint16_t, 256> levelsUpTo(unsigned highest) {
    std::array<std::uint16_t, 256> levels{};
    for (unsigned channel = 0; channel < levels.size(); ++channel) {
        levels[channel] = static_cast<std::uint16_t>((channel * highest + 127) / 255);
    }
    return levels;
}

Pixels packRgb565(const Pixels& rgba) {
    static constexpr auto kFiveBits = levelsUpTo(31);
    static constexpr auto kSixBits = levelsUpTo(63);
    Pixels packed(rgba.size() / 2);
    for (std::size_t i = 0; i < rgba.size(); i += 4) {
        const auto pixel = static_cast<std::uint16_t>(kFiveBits[rgba[i]] << 11 | kSixBits[rgba[i + 1]] << 5 |
                                                      kFiveBits[rgba[i + 2]]);
        std::memcpy(&packed[i / 2], &pixel, sizeof pixel);
    }
    return packed;
}

}  // namespace

/// Stands for one graphics context. The names of a lost one may since have been given to other textures,
/// so each context keeps its own list of names to free.
struct Texture::Context {
    std::vector<GLuint> dropped;
    std::size_t droppedBytes = 0;
    /// A texture of one pixel, copied into after each deletion.
    GLuint scratch = 0;
};

std::shared_ptr<Texture::Context>& Texture::currentContext() {
    static auto context = std::make_shared<Context>();
    return context;
}

Texture::Texture(Image image, PixelFormat format, Source source)
    : pixelSize_{static_cast<float>(image.width), static_cast<float>(image.height)},
      format_(format),
      source_(std::move(source)) {
    prepare(std::move(image));
}

Texture::~Texture() {
    if (!context_) return;
    context_->dropped.push_back(name_);
    const std::size_t bytesPerPixel = storedFormat_ == PixelFormat::RGB565 ? 2 : 4;
    context_->droppedBytes += static_cast<std::size_t>(pixelSize_.width * pixelSize_.height) * bytesPerPixel;
}

void Texture::setRepeating() {
    repeats_ = true;
    wrapIsSet_ = false;
}

void Texture::replacePixels(Image image) {
    prepare(std::move(image));
}

void Texture::reloadAll() {
    currentContext() = std::make_shared<Context>();
}

void Texture::freeDropped() {
    Context& context = *currentContext();
    if (context.dropped.empty()) return;
    glDeleteTextures(static_cast<GLsizei>(context.dropped.size()), context.dropped.data());
    context.dropped.clear();
    // The software renderer keeps the storage of deleted textures that it has drawn with until it next copies
    // from the frame into a texture, which may be many megabytes for as long as a race. Small ones, such as
    // those of texts that change, are not worth a copy on every frame they go in.
    if (std::exchange(context.droppedBytes, 0) < kBytesWorthACopy) return;
    if (context.scratch == 0) glGenTextures(1, &context.scratch);
    glBindTexture(GL_TEXTURE_2D, context.scratch);
    glCopyTexImage2D(GL_TEXTURE_2D, 0, GL_RGB, 0, 0, 1, 1, 0);
}

void Texture::prepare(Image image) {
    isOpaque_ = premultiply(image.pixels);
    std::optional<Coverage> coverage = isOpaque_ ? std::nullopt : Coverage::of(image);
    coverage_ = coverage ? std::make_shared<const Coverage>(std::move(*coverage)) : nullptr;
    if (!isOpaque_) format_ = PixelFormat::RGBA8888;
    if (format_ == PixelFormat::RGB565) image.pixels = packRgb565(image.pixels);
    waiting_ = std::move(image);
}

bool Texture::bind() {
    if (context_ != currentContext()) upload();
    if (name_ == 0) return false;
    glBindTexture(GL_TEXTURE_2D, name_);
    if (waiting_) sendWaitingPixels();
    if (!wrapIsSet_) {
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, repeats_ ? GL_REPEAT : GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, repeats_ ? GL_REPEAT : GL_CLAMP_TO_EDGE);
        wrapIsSet_ = true;
    }
    return true;
}

void Texture::upload() {
    context_ = currentContext();
    name_ = 0;
    storedFormat_.reset();
    wrapIsSet_ = false;
    if (!waiting_) {
        std::optional<Image> image = source_();
        if (!image) return;
        prepare(std::move(*image));
    }
    glGenTextures(1, &name_);
    glBindTexture(GL_TEXTURE_2D, name_);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
}

void Texture::sendWaitingPixels() {
    const bool packed = format_ == PixelFormat::RGB565;
    const GLint layout = packed ? GL_RGB : GL_RGBA;
    glPixelStorei(GL_UNPACK_ALIGNMENT, 2);
    const GLenum type = packed ? GL_UNSIGNED_SHORT_5_6_5 : GL_UNSIGNED_BYTE;
    const auto& [width, height, pixels] = *waiting_;
    if (storedFormat_ == format_) {
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, width, height, layout, type, pixels.data());
    } else {
        glTexImage2D(GL_TEXTURE_2D, 0, layout, width, height, 0, layout, type, pixels.data());
    }
    storedFormat_ = format_;
    waiting_.reset();
}

}  // namespace torvixer
