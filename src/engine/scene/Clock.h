#pragma once

#include <cstdint>

namespace torvixer {

/// Seconds and microseconds since 1970.
struct TimeOfDay {
    std::int64_t seconds = 0;
    std::int64_t microseconds = 0;

    constexpr double secondsSince(TimeOfDay earlier) const {
        return (static_cast<double>(seconds) - static_cast<double>(earlier.seconds)) +
               (static_cast<double>(microseconds) - static_cast<double>(earlier.microseconds)) / 1e6;
    }
};

/// The one source of time, readable from any thread. Once simulated it moves only through advance().
class Clock {
public:
    /// Seconds since some fixed moment, for measuring durations.
    static double now();
    static TimeOfDay timeOfDay();

    /// Stops the clock at the present time of day.
    static void simulate();
    static void advance(double seconds);
};

}  // namespace torvixer
