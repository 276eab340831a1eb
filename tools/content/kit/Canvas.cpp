/*
 * Draws pictures in memory through Cairo, measures, crops and blurs their pixels, and encodes them
 * as PNG or JPEG. Drawing goes through the context, while measuring, blurring and JPEG encoding
 * reach the same memory through `pixels`, which first flushes what Cairo has pending. Code that
 * writes there has to mark the surface dirty before Cairo uses it again, as `blur` does.
 */
#include "content/kit/Canvas.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <stdexcept>
#include <vector>

#include <jpeglib.h>

namespace torvixer::content {

namespace {

// The context holds its own reference to the surface, so dropping ours leaves it the sole owner
// and `cairo_destroy` frees both. A failed surface yields a context in an error state, which the
// constructor checks.
cairo_t* createContext(int width, int height) {
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    cairo_t* context = cairo_create(surface);
    cairo_surface_destroy(surface);
    return context;
}

/// Running sums of the four channels of some pixels.
struct ChannelSums {
    std::array<int, 4> sums{};

    void add(std::uint32_t pixel, int weight) {
        for (int i = 0; i < 4; ++i) sums[i] += weight * static_cast<int>(pixel >> 8 * i & 0xff);
    }
    std::uint32_t scaled(float factor) const {
        std::uint32_t pixel = 0;
        for (int i = 0; i < 4; ++i)
            pixel |= static_cast<std::uint32_t>(std::lround(sums[i] * factor)) << 8 * i;
        return pixel;
    }
};

/// Averages each row over `radius` to both sides and writes it as a column, so two calls blur both ways.
void blurRowsIntoColumns(std::span<const std::uint32_t> from, std::span<std::uint32_t> to, int width,
                         int height, int radius) {
    const float share = 1.f / (2 * radius + 1);
    for (int y = 0; y < height; ++y) {
        const auto row = from.subspan(y * width, width);
        ChannelSums window;
        // Starting at -radius fills the window before the first write. With radius 1, the step to
        // x = 2 adds row[3] and drops row[0], leaving 1 to 3. Pixels beyond the ends count as
        // clear because the divisor stays the same.
        for (int x = -radius; x < width; ++x) {
            if (x + radius < width) window.add(row[x + radius], 1);
            if (x > radius) window.add(row[x - radius - 1], -1);
            if (x >= 0) to[x * height + y] = window.scaled(share);
        }
    }
}

}  // namespace

Canvas::Canvas(int width, int height, double scale) : context(createContext(width, height), cairo_destroy) {
    if (cairo_status(cr()) != CAIRO_STATUS_SUCCESS) {
        throw std::runtime_error(cairo_status_to_string(cairo_status(cr())));
    }
    cairo_scale(cr(), scale, scale);
}

std::span<std::uint32_t> Canvas::pixels() const {
    cairo_surface_flush(surface());
    // An ARGB32 row takes exactly four bytes a pixel, so the rows follow one another without
    // padding.
    return {reinterpret_cast<std::uint32_t*>(cairo_image_surface_get_data(surface())),
            static_cast<std::size_t>(width()) * height()};
}

void Canvas::fill(ColorF color) {
    setColor(color);
    cairo_paint(cr());
}

void Canvas::draw(const Canvas& picture, double x, double y, double opacity) {
    const SavedState saved(*this);
    cairo_set_source_surface(cr(), picture.surface(), x, y);
    cairo_paint_with_alpha(cr(), opacity);
}

Canvas Canvas::cropped(PixelRect rect) const {
    Canvas part(rect.width, rect.height);
    part.draw(*this, -rect.x, -rect.y);
    return part;
}

PixelRect Canvas::inkBounds() const {
    const auto all = pixels();
    const int columns = width(), rows = height();
    int left = columns, top = rows, right = 0, bottom = 0;
    for (int y = 0; y < rows; ++y) {
        for (int x = 0; x < columns; ++x) {
            if (all[y * columns + x] == 0) continue;
            left = std::min(left, x);
            top = std::min(top, y);
            right = std::max(right, x + 1);
            bottom = y + 1;
        }
    }
    // `right` and `bottom` lie one past the ink: a lone pixel at (3, 5) gives {3, 5, 1, 1}, and
    // `right` stays 0 only if no ink was found.
    return right == 0 ? PixelRect{} : PixelRect{left, top, right - left, bottom - top};
}

void Canvas::blur(double sigma) {
    const auto all = pixels();
    std::vector<std::uint32_t> turned(all.size());
    // Box blurs add their variances, and one of radius r has r (r + 1) / 3.
    double variance = sigma * sigma;
    for (int passes = 3; passes > 0; --passes) {
        // Solves r (r + 1) / 3 = variance / passes for r and leaves the rounding error to the
        // later passes: sigma 2 gives radii 2, 1 and 2. Rounding up can overspend the variance,
        // hence the floor at zero.
        const int radius = std::lround(std::sqrt(std::max(0.0, variance) * 3 / passes + 0.25) - 0.5);
        variance -= radius * (radius + 1) / 3.0;
        blurRowsIntoColumns(all, turned, width(), height(), radius);
        blurRowsIntoColumns(turned, all, height(), width(), radius);
    }
    cairo_surface_mark_dirty(surface());
}

Canvas Canvas::shadow(ColorF color, double sigma) const {
    Canvas silhouette(width(), height());
    silhouette.setColor(color);
    cairo_mask_surface(silhouette.cr(), surface(), 0, 0);
    silhouette.blur(sigma);
    return silhouette;
}

Bytes Canvas::png() const {
    const auto append = [](void* bytes, const unsigned char* data, unsigned length) {
        static_cast<Bytes*>(bytes)->append(reinterpret_cast<const char*>(data), length);
        return CAIRO_STATUS_SUCCESS;
    };
    Bytes bytes;
    cairo_status_t status = cairo_status(cr());
    if (status == CAIRO_STATUS_SUCCESS) status = cairo_surface_write_to_png_stream(surface(), append, &bytes);
    if (status != CAIRO_STATUS_SUCCESS) throw std::runtime_error(cairo_status_to_string(status));
    return bytes;
}

Bytes Canvas::jpeg(int quality) const {
    jpeg_error_mgr errors;
    jpeg_compress_struct encoder;
    encoder.err = jpeg_std_error(&errors);
    jpeg_create_compress(&encoder);
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&encoder, &buffer, &size);
    encoder.image_width = width();
    encoder.image_height = height();
    encoder.input_components = 4;
    // On a little-endian machine 0xAARRGGBB lies in memory as B, G, R, A, and the encoder skips
    // the fourth byte.
    encoder.in_color_space = JCS_EXT_BGRX;
    // The defaults depend on the colour space set above and would overwrite the quality and
    // sampling set below.
    jpeg_set_defaults(&encoder);
    jpeg_set_quality(&encoder, quality, TRUE);
    // Colour at full resolution: saturated edges stay clean when the picture is magnified.
    encoder.comp_info[0].h_samp_factor = encoder.comp_info[0].v_samp_factor = 1;
    encoder.optimize_coding = TRUE;

    jpeg_start_compress(&encoder, TRUE);
    const auto all = pixels();
    while (encoder.next_scanline < encoder.image_height) {
        auto* row = reinterpret_cast<JSAMPLE*>(&all[encoder.next_scanline * encoder.image_width]);
        jpeg_write_scanlines(&encoder, &row, 1);
    }
    jpeg_finish_compress(&encoder);
    jpeg_destroy_compress(&encoder);
    // Finishing the compression has set `buffer` and `size`. The library allocated the buffer with
    // malloc, so it is freed here once the bytes are copied.
    const std::unique_ptr<unsigned char, decltype(&std::free)> owner(buffer, std::free);
    return {reinterpret_cast<const char*>(buffer), size};
}

}  // namespace torvixer::content
