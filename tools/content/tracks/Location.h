#pragma once

#include <string>
#include <vector>

#include "content/tracks/Drawings.h"

namespace torvixer::content {

class Job;

struct Range {
    float low = 0;
    float high = 0;
};

/// A pattern's id or, when that is empty, a colour.
struct Fill {
    std::string pattern;
    ColorF color;
};

/// Ground that follows the road, `reach` points beyond both walls.
struct Band {
    Fill fill;
    double reach = 0;
};

/// A drawing repeated along the road.
struct RibbonRule {
    enum class Path { Wall, Edge, Kerb, Centre, RacingLine };

    std::string drawing;
    Path path = Path::Wall;
    double offset = 0;  ///< Of the drawing's top from a wall or edge, away from the road.
    double height = 0;  ///< The length of its shadow.
};

/// Lakes, fields and changes of ground, which may run under the road.
struct PatchRule {
    enum class Shape { Blob, Field };

    std::string name;  ///< A patch with a name holds only the scenery that asks for it.
    Fill fill;
    std::string rim;  ///< A ribbon, or empty.
    Shape shape = Shape::Blob;
    int count = 0;
    Range radius;
    Range gap;  ///< From the barrier to the patch's centre.
};

struct SceneryRule {
    enum class Place { Start, Landmark, Bend, Row, Cluster, Patch, Road };
    enum class Turn { Road, Random, Upright };

    Place place = Place::Cluster;
    Turn turn = Turn::Random;
    std::vector<std::string> drawings;
    std::vector<double> scales;
    std::string under;  ///< A piece painted on the ground below each, or empty.
    std::string patch;
    int groups = 0;
    int count = 0;      ///< Pieces in a group.
    Range gap;          ///< From the barrier to a piece's edge.
    double space = 0;   ///< Between the pieces of a group; negative to let them overlap.
    double height = 0;  ///< The length of the shadow; 0 for what lies flat.
};

/// The look that a location's three tracks share.
struct Location {
    /// `folder` lies below the sources.
    Location(Job& job, const std::string& folder);

    Source source;
    Drawings drawings;
    Fill ground;
    Fill road;
    double verge = 0;  ///< From the wall to the road's edge.
    ColorF shadow;
    std::vector<Band> bands;
    std::vector<RibbonRule> ribbons;
    std::vector<PatchRule> patches;
    std::vector<SceneryRule> scenery;
};

}  // namespace torvixer::content
