/*
 * Reads the system's clocks until `simulate` is called, and from then on answers from a stored
 * start and a counter that `advance` adds to.
 */
#include "engine/scene/Clock.h"

#include <atomic>
#include <chrono>

namespace torvixer {
namespace {

template <class SystemClock>
double read() {
    return std::chrono::duration<double>(SystemClock::now().time_since_epoch()).count();
}

std::atomic<bool> simulated = false;
std::atomic<double> simulatedStart = 0;
std::atomic<double> simulatedSeconds = 0;

}  // namespace

double Clock::now() {
    return simulated ? simulatedSeconds.load() : read<std::chrono::steady_clock>();
}

TimeOfDay Clock::timeOfDay() {
    const double seconds = simulated ? simulatedStart + simulatedSeconds : read<std::chrono::system_clock>();
    // Rounded before it is split, so 1.9999999 seconds gives 2 and 0 rather than a microsecond
    // part of 1,000,000.
    const auto microseconds =
        std::chrono::round<std::chrono::microseconds>(std::chrono::duration<double>(seconds));
    return {microseconds.count() / 1'000'000, microseconds.count() % 1'000'000};
}

void Clock::simulate() {
    if (simulated) return;
    // A whole second, so that differences round alike in every run.
    simulatedStart = static_cast<double>(timeOfDay().seconds);
    // Set last, so a thread that sees the flag also finds the start time stored.
    simulated = true;
}

void Clock::advance(double seconds) {
    simulatedSeconds += seconds;
}

}  // namespace torvixer
