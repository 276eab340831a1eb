#pragma once

#include <cairo.h>

#include <cstdint>
#include <memory>
#include <span>

#include "content/kit/Files.h"
#include "engine/scene/Geometry.h"

namespace torvixer::content {

struct PixelRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

/// A picture, clear at first, and the Cairo context that draws on it, with y down.
class Canvas {
public:
    /// The size is in pixels; drawing is in units of `scale` pixels.
    Canvas(int width, int height, double scale = 1);

    cairo_t* cr() const { return context.get(); }
    cairo_surface_t* surface() const { return cairo_get_target(cr()); }
    int width() const { return cairo_image_surface_get_width(surface()); }
    int height() const { return cairo_image_surface_get_height(surface()); }
    /// Premultiplied 0xAARRGGBB, row after row. After writing, call `cairo_surface_mark_dirty`.
    std::span<std::uint32_t> pixels() const;

    void setColor(ColorF color) { cairo_set_source_rgba(cr(), color.r, color.g, color.b, color.a); }
    void fill(ColorF color);
    /// Draws `picture`, one of its pixels to a unit, with its top-left corner at (x, y).
    void draw(const Canvas& picture, double x = 0, double y = 0, double opacity = 1);

    Canvas cropped(PixelRect rect) const;
    /// The smallest rectangle around everything drawn; without area if nothing was.
    PixelRect inkBounds() const;
    /// Close to a Gaussian blur of deviation `sigma` pixels; what spreads over the edges is lost.
    void blur(double sigma);
    /// The picture's silhouette in `color`, blurred, in a canvas of the same size.
    Canvas shadow(ColorF color, double sigma) const;

    Bytes png() const;
    /// Whatever is clear comes out black.
    Bytes jpeg(int quality = 85) const;

private:
    std::unique_ptr<cairo_t, decltype(&cairo_destroy)> context;
};

/// Gives the context its transform, clip and source back at the end of the scope.
class SavedState {
public:
    explicit SavedState(const Canvas& canvas) : context(canvas.cr()) { cairo_save(context); }
    ~SavedState() { cairo_restore(context); }
    SavedState(const SavedState&) = delete;
    SavedState& operator=(const SavedState&) = delete;

private:
    cairo_t* context;
};

}  // namespace torvixer::content
