#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "engine/draw/Coverage.h"
#include "engine/draw/Image.h"
#include "engine/scene/Geometry.h"

namespace torvixer {

/// RGB565 halves the memory of an opaque picture. A picture with transparent parts is always RGBA8888.
enum class PixelFormat { RGBA8888, RGB565 };

/// A picture for the graphics context, drawn with linear filtering. It enters the context when it is first
/// drawn, so textures can be made and dropped without one.
class Texture {
public:
    /// Gives the picture again after the context was lost.
    using Source = std::function<std::optional<Image>()>;

    Texture(Image image, PixelFormat format, Source source);
    ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    Size pixelSize() const { return pixelSize_; }
    PixelFormat format() const { return format_; }
    /// Lets a rectangle larger than the picture tile it.
    void setRepeating();

    /// Overwrites the picture, in its place in the context, with one of the same size.
    void replacePixels(Image image);

    /// After a lost context: every living texture is read from its source again when it is next drawn.
    static void reloadAll();

private:
    friend class Renderer;
    struct Context;

    static std::shared_ptr<Context>& currentContext();
    /// Frees what dropped textures left in the context.
    static void freeDropped();

    void prepare(Image image);
    /// Makes this the context's current texture. False when its picture is gone.
    bool bind();
    void upload();
    void sendWaitingPixels();

    Size pixelSize_;
    PixelFormat format_;
    Source source_;
    bool isOpaque_ = false;
    /// For a picture with transparent parts, what of it shows.
    std::shared_ptr<const Coverage> coverage_;
    bool repeats_ = false;
    bool wrapIsSet_ = false;
    /// The format of the storage behind `name_`, once it has any.
    std::optional<PixelFormat> storedFormat_;
    /// The pixels that wait for the upload, already in `format_` and premultiplied.
    std::optional<Image> waiting_;
    /// The context in which `name_` is valid; the name is 0 when the source failed.
    std::shared_ptr<Context> context_;
    unsigned name_ = 0;
};

using TexturePtr = std::shared_ptr<Texture>;

}  // namespace torvixer
