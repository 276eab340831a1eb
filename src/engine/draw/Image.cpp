#include "engine/draw/Image.h"

#include <SDL_image.h>

#include <algorithm>
#include <array>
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

/// The decoders' usual layouts, which convert straight into an image. The library keeps one description of
/// a layout for all its pictures, so the one that a picture points at tells its layout; reading it instead
/// would read what another thread may have filled in under a lock that a thread sanitizer cannot see.
struct DirectLayout {
    const SDL_PixelFormat* description;
    Uint32 layout;
};

/// SDL_PIXELFORMAT_UNKNOWN for a picture that needs converting first, as one with a colour key does.
Uint32 directLayoutOf(SDL_Surface& picture) {
    static const std::array layouts = {
        DirectLayout{SDL_AllocFormat(SDL_PIXELFORMAT_RGBA32), SDL_PIXELFORMAT_RGBA32},
        DirectLayout{SDL_AllocFormat(SDL_PIXELFORMAT_RGB24), SDL_PIXELFORMAT_RGB24}};
    if (SDL_HasColorKey(&picture)) return SDL_PIXELFORMAT_UNKNOWN;
    const auto found = std::ranges::find(layouts, picture.format, &DirectLayout::description);
    if (found == layouts.end()) return SDL_PIXELFORMAT_UNKNOWN;
    return found->layout;
}

}  // namespace

Image Image::clear(int width, int height) {
    Image image{width, height, Bytes(static_cast<std::size_t>(width) * height * 4, 255)};
    for (std::size_t alpha = 3; alpha < image.pixels.size(); alpha += 4) image.pixels[alpha] = 0;
    return image;
}

std::optional<Image> Image::decode(std::span<const std::uint8_t> data) {
    Surface decoded = decodeSurface({reinterpret_cast<const char*>(data.data()), data.size()});
    if (!decoded) return std::nullopt;
    Uint32 layout = directLayoutOf(*decoded);
    if (layout == SDL_PIXELFORMAT_UNKNOWN) {
        decoded.reset(SDL_ConvertSurfaceFormat(decoded.get(), SDL_PIXELFORMAT_RGBA32, 0));
        if (!decoded) return std::nullopt;
        layout = SDL_PIXELFORMAT_RGBA32;
    }
    const SDL_Surface& picture = *decoded;
    Image image{picture.w, picture.h, Bytes(static_cast<std::size_t>(picture.w) * picture.h * 4)};
    const int failed = SDL_ConvertPixels(picture.w, picture.h, layout, picture.pixels, picture.pitch,
                                         SDL_PIXELFORMAT_RGBA32, image.pixels.data(), picture.w * 4);
    if (failed) return std::nullopt;
    return image;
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
