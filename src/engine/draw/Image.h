#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace torvixer {

/// A picture in memory: rows from the top, four bytes a pixel (red, green, blue, straight alpha).
struct Image {
    static constexpr int kMaxSidePixels = 4096;

    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;

    /// White throughout, but with an alpha of 0: a ground to paint coverage on.
    static Image clear(int width, int height);
    /// PNG or JPEG. Nothing when the data is damaged or the picture too large.
    static std::optional<Image> decode(std::span<const std::uint8_t> data);
    std::vector<std::uint8_t> encodePng() const;

    std::uint8_t* pixelAt(int x, int y) { return &pixels[(static_cast<std::size_t>(y) * width + x) * 4]; }
};

}  // namespace torvixer
