#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "content/karts/Solid.h"
#include "content/kit/Canvas.h"

namespace torvixer::content {

class Job;

inline constexpr std::array<std::string_view, 3> KART_CLASSES{"club", "super", "extreme"};
inline constexpr std::array<std::string_view, 12> KART_LIVERIES{"blue",    "green",   "white",   "orange",
                                                                "yellow",  "grey",    "vortana", "custom1",
                                                                "custom2", "custom3", "custom4", "custom5"};

/// A kart of one class in one livery, as solids standing on z = 0 around the origin. The race's
/// slices and the menus' portraits are two ways of looking at it.
class KartModel {
public:
    /// The ground that holds every model and its shadow, in points.
    static constexpr int PLAN_WIDTH = 72;
    static constexpr int PLAN_LENGTH = 88;

    struct Piece {
        Solid solid;
        Vec3 paint;
        bool wearsPattern = false;
        float gloss = 0;
    };

    /// `type` counts from 1 to 3 and `variant` from 1 to 12, as in the game.
    KartModel(Job& job, int type, int variant);

    /// Where pieces overlap, the later one shows.
    const std::vector<Piece>& pieces() const { return parts; }
    Vec3 paintAt(const Piece& piece, Vec3 point) const;
    /// How much of the sky a point on a surface sees, from 0 to 1.
    float opennessAt(Vec3 point, Vec3 normal) const;
    /// The soft shadow on the plan, nose down.
    Canvas groundShadow(int pixelsPerPoint) const;

private:
    KartModel(Job& job, int type, const Source& liveries, std::string_view name);
    void addPieces(const Source& list, const Source& paints, const Source& defaultPaints);

    std::vector<Piece> parts;
    Canvas pattern;
    std::span<const std::uint32_t> patternPixels;
};

}  // namespace torvixer::content
