#pragma once

#include "content/kit/Source.h"
#include "content/sound/Signal.h"

namespace torvixer::content {

/// A small two-stroke engine: a train of slightly uneven bangs that ring in an exhaust pipe. It follows a
/// list of [seconds, bangs a second, throttle from 0 to 1], and keeps to the last of them.
Signal runMotor(const Source& course, double seconds);

}  // namespace torvixer::content
