#pragma once

#include <functional>
#include <map>
#include <set>
#include <string>

#include "engine/scene/Geometry.h"

namespace torvixer::content {

/// The menus' drawings: every element with an id directly below the root of an SVG file. They share one set
/// of names, so a drawing can use any other, whichever file holds it.
class Drawings {
public:
    using Filler = std::function<std::string(const std::string& markup)>;

    void addFile(const std::string& path);

    bool has(const std::string& id) const { return drawings.contains(id); }
    /// That of its viewBox; without area for a drawing that fills whatever size it is given.
    Size naturalSize(const std::string& id) const { return drawings.at(id).size; }
    /// The markup of `id`, after passing through `fill`, and likewise of everything that it then refers to.
    std::string definitions(const std::string& id, const Filler& fill) const;

private:
    struct Drawing {
        std::string markup;
        std::string place;
        Size size;
    };

    void collect(const std::string& id, const Filler& fill, std::set<std::string>& seen,
                 std::string& markup) const;

    std::map<std::string, Drawing> drawings;
};

}  // namespace torvixer::content
