/*
 * Gathers the drawings of several SVG files under one set of ids and hands out the markup of one
 * together with what it refers to. addFile stores each drawing with its inherited style, place and
 * size; definitions then follows the references through collect.
 */
#include "content/menus/Drawings.h"

#include <fmt/core.h>

#include <sstream>

#include "content/kit/Plist.h"
#include "content/menus/XmlSource.h"

namespace torvixer::content {

namespace {

Size sizeOfViewBox(const std::string& viewBox) {
    // "0 0 24 16" gives 24 by 16; the first two numbers are read only to get past them.
    Rect box;
    std::istringstream(viewBox) >> box.x >> box.y >> box.width >> box.height;
    return box.size();
}

/// A drawing is used away from its file, so it takes the pen and fill of the file's root with it.
std::string markupWithStyleOf(const XmlSource& root, const XmlSource& drawing) {
    std::string inherited;
    for (const auto& [key, value] : root.attributes()) {
        const bool isStyle = key.starts_with("fill") || key.starts_with("stroke");
        // A style that the drawing sets itself wins, and adding it again would repeat an
        // attribute, which XML forbids.
        if (isStyle && drawing.attribute(key.c_str()).empty()) {
            inherited += fmt::format(" {}=\"{}\"", key, escapeXml(value));
        }
    }
    // The position is just after the "<" and the tag name, at 2 for "<g id=", which is why each
    // inherited attribute starts with a space.
    return drawing.markup().insert(1 + drawing.name().size(), inherited);
}

std::vector<std::string> referencesIn(const std::string& markup) {
    std::vector<std::string> ids;
    for (const std::string_view opening : {"href=\"#", "url(#"}) {
        for (auto at = markup.find(opening); at != markup.npos; at = markup.find(opening, at)) {
            at += opening.size();
            ids.push_back(markup.substr(at, markup.find_first_of("\")", at) - at));
        }
    }
    return ids;
}

}  // namespace

void Drawings::addFile(const std::string& path) {
    const XmlSource root = XmlSource::load(path);
    for (const XmlSource& element : root.children()) {
        const std::string id = element.attribute("id");
        if (id.empty()) element.fail("a drawing needs an id");
        if (has(id)) element.fail(fmt::format("\"{}\" is already drawn at {}", id, drawings.at(id).place));
        drawings[id] = {markupWithStyleOf(root, element), element.place(),
                        sizeOfViewBox(element.attribute("viewBox"))};
    }
}

std::string Drawings::definitions(const std::string& id, const Filler& fill) const {
    std::set<std::string> seen;
    std::string markup;
    collect(id, fill, seen, markup);
    return markup;
}

void Drawings::collect(const std::string& id, const Filler& fill, std::set<std::string>& seen,
                       std::string& markup) const {
    // Marked before its references are followed, so drawings that refer to each other end the
    // recursion and none is written twice.
    if (!seen.insert(id).second) return;
    const Drawing& drawing = drawings.at(id);
    // The references are looked for after filling, so one that `fill` puts in is followed too.
    const std::string own = fill(drawing.markup);
    markup += own;
    for (const std::string& other : referencesIn(own)) {
        // An id inside the drawing's own markup, such as its own gradient, is already written and
        // need not be a drawing.
        if (own.find(" id=\"" + other + '"') != own.npos) continue;
        if (!has(other)) throw std::runtime_error(fmt::format("{}: no drawing \"{}\"", drawing.place, other));
        collect(other, fill, seen, markup);
    }
}

}  // namespace torvixer::content
