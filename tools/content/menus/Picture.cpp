/*
 * Turns an element into a stack of layers, each holding a function that paints it and a recipe, a
 * text that stands for what it paints. The constructor collects the layers, name() hashes their
 * recipes, and nothing but kart portraits is drawn until render() runs. The paint functions
 * therefore outlive the calls that made them and have to own, or safely refer to, whatever they
 * use. Layers are placed around the picture's centre with y up, and paint() turns that into the
 * canvas's y down.
 */
#include "content/menus/Picture.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "content/karts/KartModel.h"
#include "content/karts/KartPortrait.h"
#include "content/kit/Build.h"
#include "content/kit/Svg.h"
#include "content/menus/Placeholders.h"

namespace torvixer::content {

namespace {

constexpr const char* kFlagFolder = "/usr/share/iso-flags-svg/country-4x3";
constexpr Size kDefaultIconSize{32, 32};
constexpr Size kDefaultFlagSize{64, 46};
constexpr float kDefaultKartWidth = 160;
// Matches the two pixels to a unit of the "-hd" files, so a portrait is not enlarged there.
constexpr int kKartPixelsPerUnit = 2;
constexpr float kFlagCornerShare = 0.1f;  ///< Of its width.
constexpr float kBrightFaceLuma = 0.55f;
constexpr float kIconShareOfHeight = 0.5f;
/// Room around a drawing for what it paints beyond its own box.
constexpr float kDrawingOverhang = 32;

constexpr double radians(double degrees) {
    return degrees * std::numbers::pi / 180;
}

// Hands back the very reference it was given, so the result of a call with a temporary is good
// only within that expression.
const std::string& checkedDrawing(const Element& element, const std::string& id) {
    if (!element.theme().drawings.has(id)) element.fail(fmt::format("no drawing \"{}\"", id));
    return id;
}

Size kartSizeOf(const Element& element) {
    const float width = element.number("kart_width", kDefaultKartWidth);
    return {width, width * 3 / 4};
}

// The first key that is present decides. With none of them the size is zero, so an element made
// only of `with` layers has to give its own `size`.
Size naturalSizeOf(const Element& element) {
    if (element.has("drawing")) {
        return element.theme().drawings.naturalSize(checkedDrawing(element, element.text("drawing")));
    }
    if (element.has("flag")) return kDefaultFlagSize;
    if (element.has("kart")) return kartSizeOf(element);
    return element.has("icon") ? kDefaultIconSize : Size{};
}

Size sizeOf(const Element& element) {
    const Size natural = naturalSizeOf(element);
    const float zoom = element.number("zoom", 1);
    // An explicit `size` wins over `zoom`. A natural 33 by 21 at zoom 1.5 gives 49.5 by 31.5,
    // rounded to 50 by 32.
    const Size size =
        element.size("size", {std::round(natural.width * zoom), std::round(natural.height * zoom)});
    if (size.width <= 0 || size.height <= 0) element.fail("needs a size");
    return size;
}

// The document is larger than the drawing by the overhang on each side, so 100 by 40 becomes 164
// by 104 with the drawing at (32, 32). Being equal on both sides, the overhang leaves the centre
// where it was. The style is needed because a symbol otherwise cuts off what lies outside its box.
// `color` is what currentColor in the drawing resolves to.
std::string documentOf(const std::string& definitions, const std::string& id, Size size, ColorF color) {
    return fmt::format(
        R"(<svg xmlns="http://www.w3.org/2000/svg" width="{0}" height="{1}" font-family="Roboto Condensed" )"
        R"(font-weight="bold"><style>symbol {{ overflow: visible }}</style><defs>{2}</defs>)"
        R"(<use href="#{3}" x="{4}" y="{4}" width="{5}" height="{6}" color="{7}"/></svg>)",
        size.width + 2 * kDrawingOverhang, size.height + 2 * kDrawingOverhang, definitions, id,
        kDrawingOverhang, size.width, size.height, hexOf(color));
}

// The arcs are centred on (±x, ±y) and cairo joins them with straight lines. A 64 by 46 flag has
// radius 6.4 and arc centres at ±25.6 and ±16.6. The clip stays until the caller's saved state is
// restored.
void clipToRoundedBox(cairo_t* cr, Size size, double radius) {
    const double x = size.width / 2 - radius, y = size.height / 2 - radius;
    cairo_new_path(cr);
    cairo_arc(cr, x, y, radius, 0, radians(90));
    cairo_arc(cr, -x, y, radius, radians(90), radians(180));
    cairo_arc(cr, -x, -y, radius, radians(180), radians(270));
    cairo_arc(cr, x, -y, radius, radians(270), radians(360));
    cairo_clip(cr);
}

void drawStretched(Canvas& canvas, const Svg& drawing, Size size) {
    // Cairo applies the later call first: the drawing is scaled from its top left corner, and then
    // that corner moves to minus half the size. The proportions are not kept.
    cairo_translate(canvas.cr(), -size.width / 2, -size.height / 2);
    cairo_scale(canvas.cr(), size.width / drawing.size().width, size.height / drawing.size().height);
    drawing.draw(canvas);
}

Canvas turnedClockwise(const Canvas& picture) {
    Canvas turned(picture.height(), picture.width());
    // The rotation takes (x, y) to (-y, x), which lies left of the canvas; the shift by the height
    // brings it back. The top left corner ends up at the top right.
    cairo_translate(turned.cr(), picture.height(), 0);
    cairo_rotate(turned.cr(), radians(90));
    turned.draw(picture);
    return turned;
}

}  // namespace

ColorF inkOf(const Element& element) {
    if (!element.has("drawing")) return element.color("ink", element.color("color"));
    const ColorF face = element.color("color");
    // Weighted brightness: pure red gives 0.3 and gets white ink, yellow gives 0.89 and gets navy.
    const bool isBright = 0.3f * face.r + 0.59f * face.g + 0.11f * face.b > kBrightFaceLuma;
    return element.color("ink", element.theme().palette[isBright ? "navy" : "white"].color());
}

float iconZoneOf(const Element& element, Size size) {
    constexpr float kZoneShareOfHeight = 0.8f;
    // Without a caption there is nothing to make room for, and a zone of 0 tells addIcon to leave
    // the icon in the middle.
    if (!element.has("icon") || !element.has("caption")) return 0;
    return element.number("icon_zone", std::round(size.height * kZoneShareOfHeight));
}

Picture::Picture(Job& job, const Element& element, State state)
    : face(sizeOf(element)),
      shadowMargin(element.number("margin", 0)),
      opacity(element.number("opacity", 1)) {
    const bool isDown = state == State::Down;
    const char* drawing = isDown && element.has("down") ? "down" : "drawing";
    // The drawing itself stays at the centre; only what lies on it moves with `lift` and `sink`.
    // With lift 3 and sink 4 the contents sit at 3 when up and at -1 when down.
    if (element.has(drawing)) addDrawing(element, element.text(drawing), face, element.color("color"), {});

    const Point centre{0, element.number("lift", 0) - (isDown ? element.number("sink", 0) : 0)};
    if (element.has("flag")) addFlag(job, element, centre);
    if (element.has("kart")) addKart(job, element, centre);
    if (element.has("icon")) addIcon(element, state, centre);
    for (const Element& layer : element.inner(element["with"], centre)) addPicture(job, layer);
    if (layers.empty()) element.fail("has nothing to show");
}

void Picture::addDrawing(const Element& element, const std::string& id, Size size, ColorF color,
                         Point centre) {
    const auto fill = [&](const std::string& markup) { return fillPlaceholders(markup, element, size); };
    const std::string definitions = element.theme().drawings.definitions(checkedDrawing(element, id), fill);
    const std::string document = documentOf(definitions, id, size, color);
    // Placeholders are already filled in, so the function needs only copies of two strings and no
    // longer the element. The document also serves as the recipe.
    const auto paint = [document, id](Canvas& canvas) {
        const Svg drawing(document, "drawing " + id);
        drawStretched(canvas, drawing, drawing.size());
    };
    layers.push_back({document, paint, centre});
}

void Picture::addFlag(Job& job, const Element& element, Point centre) {
    const std::string path = job.input(fmt::format("{}/{}.svg", kFlagFolder, element.text("flag")));
    // On a drawing the flag is a detail with a size of its own; alone it fills the face.
    const Size size = element.has("drawing") ? element.size("flag_size", kDefaultFlagSize) : face;
    const auto paint = [path, size](Canvas& canvas) {
        clipToRoundedBox(canvas.cr(), size, size.width * kFlagCornerShare);
        drawStretched(canvas, Svg::load(path), size);
    };
    layers.push_back({fmt::format("{} {} {}", path, size.width, size.height), paint, centre});
}

void Picture::addKart(Job& job, const Element& element, Point centre) {
    KartPose pose;
    pose.type = static_cast<int>(element.number("kart", 0));
    pose.variant = static_cast<int>(element.number("livery", 1));
    pose.heading = element.number("heading", pose.heading);
    pose.elevation = element.number("elevation", pose.elevation);
    // Classes and liveries count from 1. A missing livery means the first.
    if (pose.type < 1 || pose.type > std::ssize(KART_CLASSES)) element["kart"].fail("no such class");
    if (pose.variant < 1 || pose.variant > std::ssize(KART_LIVERIES))
        element["livery"].fail("no such livery");

    const int width = static_cast<int>(kartSizeOf(element).width) * kKartPixelsPerUnit;
    const std::string recipe =
        fmt::format("kart {} {} {} {} {}", pose.type, pose.variant, pose.heading, pose.elevation, width);
    auto& portraits = element.theme().kartPortraits;
    // Looked up before emplacing, because the arguments of emplace would draw the portrait even
    // when it is already there.
    if (!portraits.contains(recipe)) portraits.emplace(recipe, drawKartPortrait(job, pose, width));
    // A std::map does not move its entries, so the reference holds while more portraits are added.
    // The theme has to outlive the picture.
    const auto paint = [&portrait = portraits.at(recipe)](Canvas& canvas) {
        cairo_scale(canvas.cr(), 1. / kKartPixelsPerUnit, 1. / kKartPixelsPerUnit);
        const int halfWidth = portrait.width() / 2;
        const int halfHeight = portrait.height() / 2;
        canvas.draw(portrait, -halfWidth, -halfHeight);
    };
    layers.push_back({recipe, paint, centre});
}

void Picture::addIcon(const Element& element, State state, Point centre) {
    const float side = std::round(face.height * kIconShareOfHeight);
    const Size size = element.has("drawing") ? element.size("icon_size", {side, side}) : face;
    if (const float zone = iconZoneOf(element, face); zone > 0)
        centre.x = zone - (size.width + face.width) / 2 - 2;
    const char* key = state == State::Down && element.has("down_icon") ? "down_icon" : "icon";
    addDrawing(element, "icon-" + element.text(key), size, inkOf(element), centre);
}

void Picture::addPicture(Job& job, const Element& element) {
    const Picture picture(job, element);
    const float rotation = element.number("rotation", 0);
    const bool isFlipped = element["flip"].flag(false);
    // Copies the inner picture, which is a local here. The flip is applied before the turn, so a
    // flipped picture still turns clockwise for a positive rotation.
    const auto paint = [=](Canvas& canvas) {
        cairo_rotate(canvas.cr(), radians(rotation));
        if (isFlipped) cairo_scale(canvas.cr(), -1, 1);
        picture.paint(canvas);
    };
    layers.push_back(
        {fmt::format("{} {} {}", picture.name(), rotation, isFlipped), paint, element.position()});
    element.rejectUnreadKeys();
}

std::string Picture::name() const {
    // Whatever changes the pixels has to appear in here or in a layer's recipe. Otherwise two
    // different pictures share a name and a package keeps only the first.
    std::string recipe = fmt::format("{} {} {} {}", face.width, face.height, shadowMargin, opacity);
    for (const Layer& layer : layers) {
        recipe += fmt::format("\n{} {} {}", layer.centre.x, layer.centre.y, layer.recipe);
    }
    return fmt::format("{:016x}", hashOf(recipe));
}

Canvas Picture::render(double scale) const {
    // Rounded in units before scaling, so that the "-hd" file is exactly twice as large: 41.3
    // gives 41 and 82 pixels, where rounding last would give 83.
    const double width = std::round(face.width + 2 * shadowMargin);
    const double height = std::round(face.height + 2 * shadowMargin);
    Canvas canvas(std::lround(width * scale), std::lround(height * scale), scale);
    cairo_translate(canvas.cr(), width / 2, height / 2);
    paint(canvas);
    return canvas;
}

void Picture::paint(Canvas& canvas) const {
    const SavedState outer(canvas);
    // The layers are painted as one group and faded together. Fading each alone would let lower
    // layers show through upper ones.
    cairo_push_group(canvas.cr());
    for (const Layer& layer : layers) {
        // Undoes the layer's shift, scale and clip before the next layer.
        const SavedState saved(canvas);
        cairo_translate(canvas.cr(), layer.centre.x, -layer.centre.y);
        layer.paint(canvas);
    }
    cairo_pop_group_to_source(canvas.cr());
    cairo_paint_with_alpha(canvas.cr(), opacity);
}

void renderLoosePictures(Job& job, const Theme& theme, const Source& entries,
                         const std::function<void(const std::string&, const Bytes&)>& write) {
    for (const Element& element : Element::listed(theme, entries)) {
        const Picture picture(job, element);
        const std::string file = element.text("file");
        const float density = element.number("density", 1);
        const bool isPortrait = element["portrait"].flag(false);
        const auto render = [&](double scale) {
            const Canvas canvas = picture.render(scale);
            return isPortrait ? turnedClockwise(canvas).png() : canvas.png();
        };
        write(file + ".png", render(density));
        // The larger file doubles the density, so 1.5 gives 1.5 and 3 pixels to a unit.
        if (element["hd"].flag(true)) write(file + "-hd.png", render(2 * density));
        element.rejectUnreadKeys();
    }
}

}  // namespace torvixer::content
