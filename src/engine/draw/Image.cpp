#include "engine/draw/Image.h"

#include <SDL_image.h>

#include <algorithm>
#include <memory>
#include <mutex>
#include <string_view>

#include "engine/io/Files.h"

namespace torvixer {
namespace {

using namespace std::string_view_literals;
using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;
using Stream = std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)>;

/// The signature, and the length and name of the header chunk that must follow it.
constexpr std::string_view kPngStart = "\x89PNG\r\n\x1A\n\0\0\0\x0DIHDR"sv;
constexpr std::string_view kJpegStart = "\xFF\xD8";
constexpr std::string_view kJpegEnd = "\xFF\xD9";

/// 0 when the data ends first.
std::size_t bigEndian(std::string_view data, std::size_t offset, std::size_t bytes) {
    if (offset + bytes > data.size()) return 0;
    std::size_t value = 0;
    for (const unsigned char byte : data.substr(offset, bytes)) value = value << 8 | byte;
    return value;
}

bool isAllowedSide(std::size_t pixels) {
    return pixels > 0 && pixels <= Image::kMaxSidePixels;
}

bool isAllowedPng(std::string_view data) {
    return data.starts_with(kPngStart) && isAllowedSide(bigEndian(data, kPngStart.size(), 4)) &&
           isAllowedSide(bigEndian(data, kPngStart.size() + 4, 4));
}

bool isFrameHeader(std::size_t marker) {
    return marker >= 0xFFC0 && marker <= 0xFFCF && marker != 0xFFC4 && marker != 0xFFC8 && marker != 0xFFCC;
}

bool startsSegment(std::size_t marker) {
    return marker >= 0xFFC0 && marker < 0xFFFF && (marker < 0xFFD0 || marker > 0xFFDA);
}

/// Walks the segments up to the one that gives the size. The end mark is asked for because the decoder
/// would make up the rest of a file that was cut short.
bool isAllowedJpeg(std::string_view data) {
    if (!data.starts_with(kJpegStart)) return false;
    for (std::size_t at = 2; startsSegment(bigEndian(data, at, 2)); at += 2 + bigEndian(data, at + 2, 2)) {
        if (!isFrameHeader(bigEndian(data, at, 2))) continue;
        return isAllowedSide(bigEndian(data, at + 5, 2)) && isAllowedSide(bigEndian(data, at + 7, 2)) &&
               data.find(kJpegEnd, at) != std::string_view::npos;
    }
    return false;
}

/// The decoders set themselves up on first use, which is not safe from two threads at once.
void prepareCodecs() {
    static std::once_flag ready;
    std::call_once(ready, IMG_Init, IMG_INIT_PNG | IMG_INIT_JPG);
}

Surface decodeSurface(std::string_view data) {
    const bool isPng = isAllowedPng(data);
    if (data.size() > Files::kMaxFileBytes || (!isPng && !isAllowedJpeg(data)))
        return {nullptr, SDL_FreeSurface};
    prepareCodecs();
    const Stream stream(SDL_RWFromConstMem(data.data(), static_cast<int>(data.size())), SDL_RWclose);
    return {isPng ? IMG_LoadPNG_RW(stream.get()) : IMG_LoadJPG_RW(stream.get()), SDL_FreeSurface};
}

}  // namespace

Image Image::clear(int width, int height) {
    Image image{width, height, Bytes(static_cast<std::size_t>(width) * height * 4, 255)};
    for (std::size_t alpha = 3; alpha < image.pixels.size(); alpha += 4) image.pixels[alpha] = 0;
    return image;
}

std::optional<Image> Image::decode(std::span<const std::uint8_t> data) {
    const Surface decoded = decodeSurface({reinterpret_cast<const char*>(data.data()), data.size()});
    if (!decoded) return std::nullopt;
    const Surface rgba(SDL_ConvertSurfaceFormat(decoded.get(), SDL_PIXELFORMAT_RGBA32, 0), SDL_FreeSurface);
    if (!rgba) return std::nullopt;
    // Rows of four-byte pixels have no padding.
    const auto* first = static_cast<const std::uint8_t*>(rgba->pixels);
    return Image{rgba->w, rgba->h, Bytes(first, first + static_cast<std::size_t>(rgba->pitch) * rgba->h)};
}

std::vector<std::uint8_t> Image::encodePng() const {
    prepareCodecs();
    Bytes rows = pixels;
    const Surface surface(
        SDL_CreateRGBSurfaceWithFormatFrom(rows.data(), width, height, 32, width * 4, SDL_PIXELFORMAT_RGBA32),
        SDL_FreeSurface);
    // Room for a picture that does not compress at all.
    Bytes png(pixels.size() * 2 + 1024);
    const Stream stream(SDL_RWFromMem(png.data(), static_cast<int>(png.size())), SDL_RWclose);
    if (!surface || IMG_SavePNG_RW(surface.get(), stream.get(), 0) != 0) return {};
    png.resize(SDL_RWtell(stream.get()));
    return png;
}

}  // namespace torvixer
