/*
 * Fills the placeholders of an SVG text, parses it with librsvg, then measures it or draws it with
 * cairo. The constructor keeps a fixed order: substitute, parse, check, measure. Afterwards the
 * methods only read the handle and viewport, and copies of an Svg share both through one Document.
 * The render overloads lead to the one that takes an area, which calls draw on a new canvas.
 */
#include "content/kit/Svg.h"

#include <fmt/core.h>
#include <librsvg/rsvg.h>

#include <algorithm>
#include <cmath>

#include "content/kit/Fonts.h"

namespace torvixer::content {

namespace {

// In "Hi {{who}}" the mark opens at 3 and closes at 8, so the key is the 3 characters from 5, and
// the search goes on at 10. Values are not searched themselves, so braces inside them stay.
std::string substitute(std::string_view text, const std::string& name, const Substitutions& values) {
    std::string result;
    std::size_t done = 0;
    for (auto open = text.find("{{"); open != text.npos; open = text.find("{{", done)) {
        const auto close = text.find("}}", open);
        const auto key = text.substr(open + 2, close - open - 2);
        const auto value = values.find(key);
        // Without a closing "}}" the key runs to the end of the text, which is why the message
        // shows at most 40 characters of it.
        if (close == text.npos || value == values.end()) {
            const auto line = 1 + std::ranges::count(text.substr(0, open), '\n');
            throw std::runtime_error(fmt::format("{}:{}: nothing stands for \"{:.40}\"", name, line, key));
        }
        result.append(text.substr(done, open - done)).append(value->second);
        done = close + 2;
    }
    return result.append(text.substr(done));
}

}  // namespace

struct Svg::Document {
    std::string name;
    std::unique_ptr<RsvgHandle, decltype(&g_object_unref)> handle{nullptr, g_object_unref};
    RsvgRectangle viewport{};

    // Takes over the error, if there is one, and frees it after its message has been copied into
    // the exception.
    void check(GError* error, const std::string& id = "") const {
        if (!error) return;
        const std::unique_ptr<GError, decltype(&g_error_free)> owner(error, g_error_free);
        throw std::runtime_error(fmt::format("{}{}{}: {}", name, id.empty() ? "" : "#", id, error->message));
    }

    void measure() {
        if (rsvg_handle_get_intrinsic_size_in_pixels(handle.get(), &viewport.width, &viewport.height)) return;
        gboolean hasViewBox = false;
        RsvgRectangle viewBox{};
        rsvg_handle_get_intrinsic_dimensions(handle.get(), nullptr, nullptr, nullptr, nullptr, &hasViewBox,
                                             &viewBox);
        if (!hasViewBox) throw std::runtime_error(name + ": needs a width and height, or a viewBox");
        // A viewBox of "10 10 200 100" gives a viewport of 200 by 100 at 0, 0, one pixel to the
        // unit.
        viewport = {0, 0, viewBox.width, viewBox.height};
    }
};

std::string hexOf(ColorF color) {
    // Clamping keeps each channel at two digits: 0.5 becomes 80, while an unclamped 1.2 would
    // become 306, which is 132 in hex.
    const auto byte = [](float channel) { return std::lround(std::clamp(channel, 0.f, 1.f) * 255); };
    return fmt::format("#{:02x}{:02x}{:02x}", byte(color.r), byte(color.g), byte(color.b));
}

Svg Svg::load(const std::string& path, const Substitutions& values) {
    return {readFile(path), path, values};
}

Svg::Svg(const std::string& text, std::string name, const Substitutions& values)
    : document(std::make_shared<Document>()) {
    useOnlyOurFonts();
    const std::string xml = substitute(text, name, values);
    document->name = std::move(name);
    GError* error = nullptr;
    document->handle.reset(
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(xml.data()), xml.size(), &error));
    // A failed parse leaves no handle, so this must come before measure, and after the name that
    // the message needs.
    document->check(error);
    document->measure();
}

Size Svg::size() const {
    return {static_cast<float>(document->viewport.width), static_cast<float>(document->viewport.height)};
}

bool Svg::has(const std::string& id) const {
    return rsvg_handle_has_sub(document->handle.get(), ("#" + id).c_str());
}

Rect Svg::bounds(const std::string& id) const {
    RsvgRectangle ink{};
    GError* error = nullptr;
    rsvg_handle_get_geometry_for_layer(document->handle.get(), ("#" + id).c_str(), &document->viewport, &ink,
                                       nullptr, &error);
    document->check(error, id);
    return {static_cast<float>(ink.x), static_cast<float>(ink.y), static_cast<float>(ink.width),
            static_cast<float>(ink.height)};
}

void Svg::draw(Canvas& canvas, const std::string& id) const {
    const std::string fragment = "#" + id;
    GError* error = nullptr;
    rsvg_handle_render_layer(document->handle.get(), canvas.cr(), id.empty() ? nullptr : fragment.c_str(),
                             &document->viewport, &error);
    document->check(error, id);
}

Canvas Svg::render(double scale) const {
    return render("", {0, 0, size().width, size().height}, scale);
}

Canvas Svg::render(const std::string& id, double scale) const {
    // Ink that spills over a whole unit by a rounding error must not add a row or column. From
    // 9.995 to 30.005 the cut is 10 to 30, not 9 to 31.
    constexpr float kRoundingSlack = 0.01f;
    const Rect ink = bounds(id);
    const float left = std::floor(ink.x + kRoundingSlack), top = std::floor(ink.y + kRoundingSlack);
    const float right = std::ceil(ink.x + ink.width - kRoundingSlack);
    const float bottom = std::ceil(ink.y + ink.height - kRoundingSlack);
    return render(id, {left, top, right - left, bottom - top}, scale);
}

Canvas Svg::render(const std::string& id, Rect area, double scale) const {
    Canvas canvas(std::lround(area.width * scale), std::lround(area.height * scale));
    {
        // The inner block ends this while the canvas is still in place, before it is returned.
        const SavedState saved(canvas);
        cairo_scale(canvas.cr(), scale, scale);
        // Cairo applies the later call first, so a point is shifted and then scaled: with an area
        // from 10 and scale 2, x = 12 lands on 4.
        cairo_translate(canvas.cr(), -area.x, -area.y);
        draw(canvas, id);
    }
    return canvas;
}

}  // namespace torvixer::content
