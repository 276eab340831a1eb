#pragma once

#include <vector>

#include "content/karts/KartModel.h"
#include "content/karts/Shading.h"

namespace torvixer::content {

/// A model cut into the level slices that the game stacks, each drawn with its nose down.
///
/// The game turns the slices, so their light can only come from straight above. Each is shaded by the
/// smooth surface over it rather than by its own height, which hides the steps between them.
class KartSlices {
public:
    static constexpr int COUNT = 16;

    explicit KartSlices(const KartModel& model);

    /// Slice 0 is the lowest and carries the shadow. `scale` is 1 or 2.
    Canvas picture(int slice, int scale) const;

private:
    /// The stretch of one piece above a point of the plan.
    struct Span {
        const KartModel::Piece* piece;
        float bottom;
        float top;
        Vec3 topPaint;
        float topLight;
        bool sloping;
    };

    void findSpans(float x, float y, std::vector<Span>& spans) const;
    static const Span* spanShownIn(int slice, const std::vector<Span>& spans);
    static float opacityOf(const Span& span, int slice);
    static Vec3 colourOf(const Span& span, int slice);

    const KartModel& model;
    std::vector<SampledPicture> slices;
};

}  // namespace torvixer::content
