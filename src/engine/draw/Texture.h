#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "engine/draw/Image.h"
#include "engine/scene/Geometry.h"

namespace torvixer {

enum class PixelFormat { RGBA8888, RGB565 };

/// A picture in the graphics context, drawn with linear filtering.
class Texture {
public:
    /// Gives the picture again after the context was lost.
    using Source = std::function<std::optional<Image>()>;

    Texture(const Image& image, PixelFormat format, Source source);
    ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    Size pixelSize() const { return pixelSize_; }
    /// Lets a rectangle larger than the picture tile it.
    void setRepeating();
    /// Uploads a picture of the same size.
    void replacePixels(const Image& image);

    /// After a lost context: uploads every living texture again from its source.
    static void reloadAll();

private:
    Size pixelSize_;
};

using TexturePtr = std::shared_ptr<Texture>;

}  // namespace torvixer
