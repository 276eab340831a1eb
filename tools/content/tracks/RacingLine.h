#pragma once

#include "content/tracks/Polyline.h"

namespace torvixer::content {

class Road;

/// The line of least curvature that keeps `clearance` points from both walls, and `swing` more from the
/// one on the outside of its own bends. Its last node lies on the finish line. It runs straight across that
/// line, because the karts on the grid face the way its first node does.
Loop racingLine(const Road& road, double clearance, double swing);

}  // namespace torvixer::content
