/*
 * Synthesises an engine sample by sample. The course is read and checked once, then interpolated
 * for each moment, and the resulting setting drives a pulse through resonant filters, soft
 * clipping and a muffler. The crank, the filters and the random numbers carry over from step to
 * step, so steps must run in time order.
 */
#include "content/sound/Motor.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "content/kit/Random.h"

namespace torvixer::content {

namespace {

/// Of a turn of the crank.
constexpr float kBangRise = 0.045f;
constexpr float kHissShare = 0.22f;
/// Every other bang is weaker, which adds the growl an octave down.
constexpr float kWeakBang = 0.78f;
constexpr float kUnevenness = 0.1f;
constexpr float kClosedMufflerHz = 1100;
constexpr float kOpenMufflerHz = 3200;
/// The filters settle before the sound begins.
constexpr double kWarmUpSeconds = 0.1;
constexpr double kFadeInSeconds = 0.004;

struct Setting {
    double seconds;
    double bangHz;
    double throttle;
};

std::vector<Setting> readCourse(const Source& course) {
    std::vector<Setting> settings;
    for (const Source& item : course.items()) {
        const Setting setting{item.at(0).number(), item.at(1).number(), item.at(2).number()};
        // settingAt needs strictly rising times, both for its binary search and for the division
        // by the gap between neighbours.
        if (!settings.empty() && setting.seconds <= settings.back().seconds) item.fail("must come later");
        settings.push_back(setting);
    }
    if (settings.empty()) course.fail("is empty");
    return settings;
}

// Outside the course the nearest setting holds. Between 20 bangs at 0 seconds and 40 at 2 seconds,
// 0.5 seconds gives 25.
Setting settingAt(const std::vector<Setting>& course, double seconds) {
    const auto next = std::ranges::upper_bound(course, seconds, {}, &Setting::seconds);
    if (next == course.begin()) return course.front();
    if (next == course.end()) return course.back();
    const Setting& last = *std::prev(next);
    const double part = (seconds - last.seconds) / (next->seconds - last.seconds);
    return {seconds, std::lerp(last.bangHz, next->bangHz, part),
            std::lerp(last.throttle, next->throttle, part)};
}

class Motor {
public:
    float step(const Setting& setting) {
        const float throttle = setting.throttle;
        // The hiss multiplies the bang, so it dies away with it.
        const float pressure = bang(setting.bangHz) * (1 + kHissShare * random.between(-1, 1));
        float sound = 0.5f * rumble.pass(pressure).high;
        for (Filter& resonance : pipe) sound += resonance.pass(pressure).band;
        muffler.tune(std::lerp(kClosedMufflerHz, kOpenMufflerHz, throttle));
        const float rasp = std::tanh(sound * (1 + 1.5f * throttle));
        // Clipping a lopsided wave can leave a constant offset, which this last high-pass takes
        // out.
        return offset.pass(muffler.pass(rasp).low).high * (0.6f + 0.4f * throttle);
    }

private:
    float bang(double hz) {
        // Adding up parts of a turn lets the rate change without a jump in the crank's position.
        crank += hz / kSampleRateHz;
        if (crank >= 1) {
            crank -= 1;
            isWeak = !isWeak;
            strength = (isWeak ? kWeakBang : 1) * (1 + kUnevenness * random.between(-1, 1));
        }
        // The pulse peaks at strength when age is 1, 4.5 percent into the turn. Its time is
        // counted in turns, so bangs get shorter as the engine speeds up.
        const float age = crank / kBangRise;
        return strength * age * std::exp(1 - age);
    }

    Random random{2};
    double crank = 0;
    bool isWeak = false;
    float strength = 1;
    std::array<Filter, 3> pipe{Filter(210, 2.5f), Filter(540, 4), Filter(1300, 3)};
    Filter rumble{50};
    // Needs no frequency here, because step tunes it before it passes a sample.
    Filter muffler;
    Filter offset{30};
};

}  // namespace

Signal runMotor(const Source& course, double seconds) {
    const std::vector<Setting> settings = readCourse(course);
    Motor motor;
    for (std::size_t i = 0; i < samplesIn(kWarmUpSeconds); ++i) motor.step(settings.front());
    Signal signal(samplesIn(seconds));
    for (std::size_t i = 0; i < signal.size(); ++i) {
        const double now = static_cast<double>(i) / kSampleRateHz;
        // The warmed-up motor need not start at zero, so a 4 ms ramp avoids a click.
        signal[i] = motor.step(settingAt(settings, now)) * std::min(1.0, now / kFadeInSeconds);
    }
    return signal;
}

}  // namespace torvixer::content
