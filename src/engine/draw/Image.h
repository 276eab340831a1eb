#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace torvixer {

/// A picture in memory: rows from the top, four bytes a pixel (red, green, blue, straight alpha).
struct Image {
    int width = 0;
    int height = 0;
    /// Whether the source had an alpha channel; without one every pixel is opaque.
    bool hasAlpha = true;
    std::vector<std::uint8_t> pixels;

    /// PNG or JPEG. Nothing when the data is damaged or the picture too large.
    static std::optional<Image> decode(std::span<const std::uint8_t> data);
    std::vector<std::uint8_t> encodePng() const;
};

}  // namespace torvixer
