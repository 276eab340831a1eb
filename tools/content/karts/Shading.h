#pragma once

#include <vector>

#include "content/karts/Vec3.h"
#include "content/kit/Canvas.h"

namespace torvixer::content {

/// `paint` under `light`, where 1 is full daylight. Shade is cool rather than grey.
Vec3 lit(Vec3 paint, float light);

/// Fills a picture from colours sampled on a finer grid, which smooths the edges.
class SampledPicture {
public:
    SampledPicture(int width, int height, int samplesPerSide);

    /// `column` and `row` count samples. What gets no sample stays clear.
    void add(int column, int row, Vec3 colour, float opacity = 1);
    Canvas canvas() const;

private:
    struct Sum {
        Vec3 colour;
        float opacity = 0;
    };

    int width;
    int height;
    int samplesPerSide;
    std::vector<Sum> sums;
};

}  // namespace torvixer::content
