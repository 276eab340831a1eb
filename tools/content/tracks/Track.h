#pragma once

#include <array>
#include <string>
#include <vector>

#include "content/tracks/Road.h"

namespace torvixer::content {

/// A stretch of the road, from wall to wall, that drives differently.
struct Surface {
    std::string kind;     ///< The level's object type without "surface_".
    std::string drawing;  ///< A ribbon.
    double from = 0;
    double to = 0;
};

struct BoostPad {
    static constexpr double kLength = 120;
    static constexpr double kWidth = 80;

    MapPoint centre;
    MapPoint forward;
};

/// Something that karts can knock about.
struct LooseProp {
    static constexpr double kRadius = 14;

    std::string drawing;
    MapPoint position;
};

/// All that a race needs of a track, worked out from its short source.
struct Track {
    /// Fails with the place in the source when the track breaks a rule.
    explicit Track(const Source& trackSource);

    /// The distance to the nearer wall; negative on the road.
    double clearance(MapPoint point) const;

    Source source;
    Road road;
    std::array<Loop, 2> walls;
    Loop playerLine;
    Loop computerLine;
    std::vector<Station> grid;  ///< Pole position first; each centre is a kart's place.
    std::vector<Surface> surfaces;
    std::vector<BoostPad> pads;
    std::vector<LooseProp> looseProps;

private:
    void addGrid();
    void addSurface(const Source& entry);
    void addRamp(const Source& entry);
    void addStretch(const Source& entry, Surface surface);
    void addPad(const Source& entry);
    void addLooseProps(const Source& entry);
    int unusedSideAt(const Station& station) const;
    double distanceToLines(MapPoint point) const;
};

}  // namespace torvixer::content
