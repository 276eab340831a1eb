#pragma once

#include <gmock/gmock.h>

#include <cstdlib>

#include "support/TestSurface.h"

namespace torvixer {

constexpr Color kRed{255, 0, 0};
constexpr Color kGreen{0, 255, 0};
constexpr Color kBlue{0, 0, 255};

/// Allows for rounding, and for JPEG.
MATCHER_P(LooksLike, color, "") {
    return std::abs(arg.r - color.r) <= 4 && std::abs(arg.g - color.g) <= 4 && std::abs(arg.b - color.b) <= 4;
}

/// An empty scene in a real context of 200 x 100 points, at the content scale that is the parameter.
class Drawing : public testing::TestWithParam<int> {
protected:
    /// Adds a node with its bottom-left corner at `corner`.
    template <class T, class... Arguments>
    T* place(Point corner, Arguments&&... arguments) {
        T* node = scene.addNew<T>(std::forward<Arguments>(arguments)...);
        node->setAnchor({0, 0});
        node->setPosition(corner);
        return node;
    }

    const int scale = GetParam();
    TestSurface surface{{200, 100}, scale};
    Scene& scene = surface.showEmptyScene();
};

}  // namespace torvixer
