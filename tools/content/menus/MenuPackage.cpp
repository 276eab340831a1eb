/*
 * Walks the entries of a layout once, in the constructor, and gathers plist objects in drawing
 * order together with the pictures they refer to; zip() afterwards only writes out what was
 * gathered. Buttons go straight into the object list while their captions wait in a second list,
 * which is emptied behind them whenever a sprite, a text, a forced break or the end of the layout
 * closes the run. Groups and includes go through the same walk, so they share the one object list,
 * one set of names and one store of pictures.
 */
#include "content/menus/MenuPackage.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

#include "content/kit/Build.h"
#include "content/kit/Zip.h"
#include "content/menus/Keyframes.h"

namespace torvixer::content {

namespace {

// The menu font's metrics, in shares of its size.
constexpr float kLineHeight = 2400.f / 2048;
constexpr float kCapitalsAboveLineCentre = 28.f / 2048;
/// Units by which rounding to pixels may lengthen a line in the smallest window.
constexpr float kLineSlack = 2;
constexpr float kCaptionPadding = 8;

// Shares of width and height counted from the bottom left corner, with y up, so "top" has y 1.
constexpr std::pair<std::string_view, Point> kAnchors[] = {{"center", {0.5f, 0.5f}},
                                                           {"left", {0, 0.5f}},
                                                           {"right", {1, 0.5f}},
                                                           {"top", {0.5f, 1}},
                                                           {"bottom", {0.5f, 0}}};

Point anchorNamed(const Source& name, std::string_view fallback) {
    if (name.isList()) return name.point();
    const auto found =
        std::ranges::find(kAnchors, name.text(fallback), [](const auto& row) { return row.first; });
    if (found == std::end(kAnchors)) name.fail(R"(expected "center", "left", "right", "top" or "bottom")");
    return found->second;
}

/// The anchor is given on the picture's face; the game wants it on the whole picture, margin included.
Point anchorWithMargin(Point anchor, const Picture& picture) {
    // Example: with a face 100 wide and a margin of 10, share 0 becomes 10 / 120, while 0.5 stays
    // 0.5. Without this, an object anchored at an edge would be off by its margin.
    const auto widen = [&](float share, float length) {
        return (picture.margin() + share * length) / (length + 2 * picture.margin());
    };
    return {widen(anchor.x, picture.size().width), widen(anchor.y, picture.size().height)};
}

Color bytesOf(ColorF color) {
    // Expects channels from 0 to 1; 0.5 becomes 127.5 and rounds to 128.
    const auto byte = [](float channel) { return static_cast<std::uint8_t>(std::lround(channel * 255)); };
    return {byte(color.r), byte(color.g), byte(color.b)};
}

/// A label sits at the top of its box, so the box is made to fit the lines, with their capitals around
/// `middle`.
Plist withTextBox(Plist object, const Element& element, float left, float width, float middle) {
    const float fontSize = element.number("font_size", 0);
    const float lines = element.number("lines", 1);
    // For one line at size 32, a line is 37.5 high and the capitals sit 0.4375 above its centre,
    // so the top lies 18.75 - 0.4375 = 18.3125 above `middle`.
    const float top = middle + fontSize * (lines * kLineHeight / 2 - kCapitalsAboveLineCentre);
    // The slack is added below, since the top is already fixed and the frame is measured down from
    // it. The same line at size 32 gives ceil(39.5) + 1 = 41.
    const float height = std::ceil(lines * (fontSize * kLineHeight + kLineSlack)) + 1;
    return object.set("frame", Rect{left, top - height, width, height})
        .set("fontSize", fontSize)
        .set("content", element.text("content", ""));
}

}  // namespace

MenuPackage::MenuPackage(Job& owner, const Theme& theme, const Source& entries, Edition wanted)
    : job(owner), edition(wanted) {
    addAll(Element::listed(theme, entries));
    // Without this, the captions of buttons at the very end of the layout would never reach
    // `objects`.
    endRunOfButtons();
}

void MenuPackage::addAll(const std::vector<Element>& elements) {
    for (const Element& element : elements) {
        // Noted before the edition is checked, so both editions report that the layout has
        // developer elements. A skipped element also skips the check for unread keys, because
        // nothing has read them.
        if (element["developer"].flag(false)) {
            metDeveloperElement = true;
            if (edition != Edition::Developer) continue;
        }
        // The first matching key decides, so an element with both `button` and `text` is a button,
        // and one with none of these keys is a sprite.
        if (element.has("include")) {
            addInclude(element);
        } else if (element.has("group")) {
            addGroup(element, element["group"]);
        } else if (element.has("button")) {
            addButton(element);
        } else if (element.has("text")) {
            addText(element);
        } else {
            addSprite(element);
        }
        // Must follow the add call, which is what reads the element's keys.
        element.rejectUnreadKeys();
    }
}

void MenuPackage::addGroup(const Element& group, const Source& entries) {
    const bool hasOwnMenu = group["own_menu"].flag(false);
    // A break on both sides keeps the group's buttons out of the menus of their neighbours.
    if (hasOwnMenu) forceNewMenu();
    addAll(group.inner(entries, group.position()));
    if (hasOwnMenu) forceNewMenu();
}

void MenuPackage::addInclude(const Element& element) {
    const std::string path = job.input("menus/parts/" + element.text("include") + ".toml");
    // Holds the paths that are being included right now. Erasing the path afterwards lets a layout
    // use the same part several times in a row, while a part that reaches itself, even through
    // another one, fails here.
    if (!openIncludes.insert(path).second) element.fail("includes itself");
    const Source part = Source::load(path);
    part.allowOnly({"elements"});
    addGroup(element, part["elements"]);
    openIncludes.erase(path);
}

void MenuPackage::addButton(const Element& element) {
    // Both states take their size from the same keys, so the placement worked out from `up` fits
    // `down` too. If they look the same, they share one stored picture.
    const Picture up(job, element), down(job, element, Picture::State::Down);
    objects.push_back(placedObject("button", element, up, element.size("scale", {1, 1}))
                          .set("up", keyOf(up))
                          .set("down", keyOf(down))
                          .set("rotation", element.number("rotation", 0)));
    if (element.has("caption")) addCaption(element, up.size());
}

void MenuPackage::addCaption(const Element& button, Size size) {
    const Point anchor = anchorNamed(button["anchor"], "center");
    // The bottom left corner of the face. A centred 80 by 40 button at (100, 50) has it at (60,
    // 30).
    const Point corner = button.position() - Point{anchor.x * size.width, anchor.y * size.height};
    // A 200 by 50 button with an icon has a zone of 40, which leaves 200 - 40 - 8 = 152 for the
    // caption; without an icon it is 200 - 8 - 8 = 184.
    const float inset = std::max(iconZoneOf(button, size), kCaptionPadding);
    // `lift` also raises the flag, kart and icon inside the picture, so the caption has to follow
    // it.
    const float middle =
        corner.y + size.height / 2 + button.number("lift", 0) + button.number("caption_y", 0);
    Plist caption = newObject("text", button, button.text("caption"));
    caption.set("fontAlign", "center").set("color", bytesOf(inkOf(button)));
    waitingCaptions.push_back(
        withTextBox(caption, button, corner.x + inset, size.width - inset - kCaptionPadding, middle));
}

void MenuPackage::addSprite(const Element& element) {
    // Captions of earlier buttons must come before this sprite in drawing order.
    endRunOfButtons();
    const Picture picture(job, element);
    Size scale = element.size("scale", {1, 1});
    if (element.has("stretch")) {
        const Size stretched = element.size("stretch", {});
        // A 50 by 20 face stretched to 100 by 20 gets the scale (2, 1). A picture's size is above
        // zero, so the division holds.
        scale = {stretched.width / picture.size().width, stretched.height / picture.size().height};
    }
    objects.push_back(placedObject("sprite", element, picture, scale).set("sprite", keyOf(picture)));
}

void MenuPackage::addText(const Element& element) {
    endRunOfButtons();
    const auto width = static_cast<float>(element["width"].number());
    const Point at = element.position();
    // The position marks the left end, the middle or the right end of the box. With width 200 and
    // x 100, `left` is 100, 0 or -100.
    const float left = at.x - width * anchorNamed(element["align"], "center").x;
    Plist text = newObject("text", element, element.text("text"));
    text.set("fontAlign", element.text("align", "center")).set("color", bytesOf(element.color("color")));
    objects.push_back(withTextBox(text, element, left, width, at.y));
}

void MenuPackage::endRunOfButtons() {
    objects.insert(objects.end(), waitingCaptions.begin(), waitingCaptions.end());
    waitingCaptions.clear();
}

/// An object of an unknown type builds nothing, but ends the menu that buttons are gathered in.
void MenuPackage::forceNewMenu() {
    // The captions go in first, so that they stay on their buttons' side of the break.
    endRunOfButtons();
    objects.push_back(Plist::dict().set("type", "break"));
}

Plist MenuPackage::newObject(const char* type, const Element& element, const std::string& name) {
    // Names are unique over the whole package, across types, groups and includes; only the empty
    // name may repeat.
    if (!name.empty() && !names.insert(name).second) element.fail(fmt::format("\"{}\" is named twice", name));
    return Plist::dict().set("type", type).set("name", name);
}

Plist MenuPackage::placedObject(const char* type, const Element& element, const Picture& picture,
                                Size scale) {
    const bool moves = element.has("poses");
    // The game finds the target of a track by its name.
    const std::string name = element.text(type, moves ? fmt::format("moving{}", objects.size()) : "");
    Plist object = newObject(type, element, name);
    object.set("anchor", anchorWithMargin(anchorNamed(element["anchor"], "center"), picture))
        .set("position", element.position())
        .set("scaleX", scale.width)
        .set("scaleY", scale.height);
    if (moves) object.set("frames", keyframesOf(element, scale));
    return object;
}

std::string MenuPackage::keyOf(const Picture& picture) {
    // Keeps the first picture of a name and drops later ones, which is right only as long as equal
    // names mean equal pictures.
    return pictures.emplace(picture.name(), picture).first->first + ".png";
}

Bytes MenuPackage::zip() const {
    Plist list = Plist::array();
    for (const Plist& object : objects) list.add(object);
    Zip archive;
    archive.add("layout.plist", Plist::dict().set("objects", list).xml());
    for (const auto& [name, picture] : pictures) {
        // One pixel to a unit, then two for the "-hd" file.
        archive.add(name + ".png", picture.render(1).png());
        archive.add(name + "-hd.png", picture.render(2).png());
    }
    return archive.bytes();
}

}  // namespace torvixer::content
