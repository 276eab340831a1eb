/*
 * Reads a location's settings into rules for its ground, road, bands, ribbons, patches and
 * scenery. The palette is applied to the drawings as they load, and then each drawing that a rule
 * names is checked against them, so a misspelt id is reported at its place in the settings. Each
 * reader first rejects unknown keys, then fills in defaults for those that may be absent.
 */
#include "content/tracks/Location.h"

#include <fmt/format.h>

#include <algorithm>

#include "content/kit/Build.h"

namespace torvixer::content {
namespace {

/// `words` are in the order of the enumeration.
template <typename Choice>
Choice choiceOf(const Source& source, std::initializer_list<std::string_view> words) {
    // The position in the list becomes the value, so the enumerators must count up from 0 without
    // gaps, and a new one needs its word at the same position.
    const auto word = std::ranges::find(words, source.text());
    if (word == words.end()) source.fail(fmt::format("expected one of: {}", fmt::join(words, ", ")));
    return static_cast<Choice>(word - words.begin());
}

// The settings give a range as a pair, low end first, which is read as a point.
Range rangeOf(const Source& source, Range fallback) {
    const Point ends = source.point({fallback.low, fallback.high});
    return {ends.x, ends.y};
}

Drawings loadDrawings(Job& job, const std::string& folder, const Source& palette) {
    Substitutions colors;
    for (const auto& [name, color] : palette.entries()) colors[name] = hexOf(color.color());
    // The location's own file comes first, because the first file that has an id wins. Both get
    // the same colors, so common drawings take on the location's palette.
    return Drawings({Svg::load(job.input(folder + "/props.svg"), colors),
                     Svg::load(job.input("locations/common.svg"), colors)});
}

Fill readFill(const Source& source, const Drawings& drawings) {
    // A leading # marks a plain color, which leaves the drawing's name empty; other text must be
    // the id of a drawing.
    if (source.text().starts_with('#')) return {"", source.color()};
    return {drawings.checked(source)};
}

Band readBand(const Source& source, const Drawings& drawings) {
    source.allowOnly({"fill", "reach"});
    return {readFill(source["fill"], drawings), source["reach"].number()};
}

RibbonRule readRibbon(const Source& source, const Drawings& drawings) {
    source.allowOnly({"drawing", "along", "offset", "height"});
    return {drawings.checked(source["drawing"]),
            choiceOf<RibbonRule::Path>(source["along"], {"wall", "edge", "kerb", "centre", "racing-line"}),
            source["offset"].number(0), source["height"].number(0)};
}

PatchRule readPatch(const Source& source, const Drawings& drawings) {
    source.allowOnly({"name", "fill", "rim", "shape", "count", "radius", "gap"});
    PatchRule rule{.name = source["name"].text(""),
                   .fill = readFill(source["fill"], drawings),
                   .count = source["count"].integer(),
                   .radius = rangeOf(source["radius"], {120, 240}),
                   .gap = rangeOf(source["gap"], {40, 240})};
    // An absent rim or shape leaves the default that PatchRule itself gives.
    if (source["rim"]) rule.rim = drawings.checked(source["rim"]);
    if (source["shape"]) rule.shape = choiceOf<PatchRule::Shape>(source["shape"], {"blob", "field"});
    return rule;
}

SceneryRule::Turn readTurn(const Source& source, SceneryRule::Place place) {
    if (source) return choiceOf<SceneryRule::Turn>(source, {"road", "random", "upright"});
    // Compares enumerators by their order: start, landmark, bend and row come before cluster and
    // turn with the road, while cluster, patch and road turn at random. A new place must be put on
    // the right side of Cluster.
    return place < SceneryRule::Place::Cluster ? SceneryRule::Turn::Road : SceneryRule::Turn::Random;
}

SceneryRule readScenery(const Source& source, const Drawings& drawings) {
    source.allowOnly({"place", "turn", "drawings", "scales", "under", "patch", "groups", "count", "gap",
                      "space", "height"});
    const auto place = choiceOf<SceneryRule::Place>(
        source["place"], {"start", "landmark", "bend", "row", "cluster", "patch", "road"});
    SceneryRule rule{.place = place,
                     .turn = readTurn(source["turn"], place),
                     .scales = source["scales"].numbers(),
                     .groups = source["groups"].integer(1),
                     .count = source["count"].integer(1),
                     .gap = rangeOf(source["gap"], {4, 4}),
                     .space = source["space"].number(4),
                     .height = source["height"].number(0)};
    for (const Source& name : source["drawings"].items()) rule.drawings.push_back(drawings.checked(name));
    if (rule.drawings.empty()) source["drawings"].fail("needs at least one drawing");
    // Without scales, the drawings appear at their own size.
    if (rule.scales.empty()) rule.scales = {1};
    if (source["under"]) rule.under = drawings.checked(source["under"]);
    // The name is required for this place alone and has no fallback; elsewhere the rule's patch
    // keeps its default.
    if (place == SceneryRule::Place::Patch) rule.patch = source["patch"].text();
    if (place == SceneryRule::Place::Road && rule.height > 0)
        source.fail("what lies on the road must be flat");
    return rule;
}

}  // namespace

// The initialisers build on each other: the drawings need the palette from the source, and the
// fills are checked against the drawings. The members must therefore be declared in that order.
Location::Location(Job& job, const std::string& folder)
    : source(Source::load(job.input(folder + "/location.toml"))),
      drawings(loadDrawings(job, folder, source["palette"])),
      ground(readFill(source["ground"], drawings)),
      road(readFill(source["road"], drawings)),
      verge(source["verge"].number()),
      shadow(source["shadow"].color()) {
    source.allowOnly(
        {"palette", "ground", "road", "verge", "shadow", "bands", "ribbons", "patches", "scenery"});
    for (const Source& entry : source["bands"].items()) bands.push_back(readBand(entry, drawings));
    for (const Source& entry : source["ribbons"].items()) ribbons.push_back(readRibbon(entry, drawings));
    for (const Source& entry : source["patches"].items()) patches.push_back(readPatch(entry, drawings));
    for (const Source& entry : source["scenery"].items()) {
        scenery.push_back(readScenery(entry, drawings));
        // Needs the patches read before the scenery. It looks at the entry rather than the rule,
        // so a wrong name is reported even where the place makes no use of it.
        if (entry["patch"] && !std::ranges::count(patches, entry["patch"].text(), &PatchRule::name)) {
            entry["patch"].fail("no patch has this name");
        }
    }
}

}  // namespace torvixer::content
