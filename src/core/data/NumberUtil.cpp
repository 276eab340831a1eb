/*
 * Formats race times given in hundredths of a second, and produces Unix time text, random UUIDs
 * and saturated ints. The two time formatters share clockText, which counts in 64 bits.
 */
#include "core/data/NumberUtil.h"

#include <fmt/core.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <random>

#include "engine/scene/Clock.h"

namespace torvixer {
namespace {

constexpr int kHundredthsPerMinute = 60 * 100;

// Cuts the total down unit by unit and takes remainders for the fields: 366123 is 3661 s, 61 min
// and 1 h, giving "1:01:01.23".
std::string clockText(std::int64_t hundredths) {
    const std::int64_t seconds = hundredths / 100;
    const std::int64_t minutes = seconds / 60;
    const std::int64_t hours = minutes / 60;
    if (hours == 0) return fmt::format("{}:{:02}.{:02}", minutes, seconds % 60, hundredths % 100);
    return fmt::format("{}:{:02}:{:02}.{:02}", hours, minutes % 60, seconds % 60, hundredths % 100);
}

}  // namespace

std::string NumberUtil::formatTimeScore(int hundredths) {
    return clockText(hundredths);
}

std::string NumberUtil::formatTimeScore2(int hundredths) {
    const std::string sign = hundredths < 0 ? "-" : hundredths > 0 ? "+" : "";
    // Widened before abs, because the magnitude of INT_MIN does not fit an int.
    const std::int64_t size = std::abs(std::int64_t{hundredths});
    // 5999 still prints as "+59.99", while 6000 becomes "+1:00.00".
    if (size >= kHundredthsPerMinute) return sign + clockText(size);
    return fmt::format("{}{}.{:02}", sign, size / 100, size % 100);
}

std::string NumberUtil::generateTimeString() {
    return std::to_string(Clock::timeOfDay().seconds);
}

std::string NumberUtil::generateUUID() {
    std::random_device source;
    std::string text;
    for (int index = 0; index < 16; ++index) {
        unsigned byte = source() & 0xFF;
        // Bytes 6 and 8 carry the version and variant bits, so 0xFF turns into 0x4F and 0xBF.
        if (index == 6) byte = (byte & 0x0F) | 0x40;
        if (index == 8) byte = (byte & 0x3F) | 0x80;
        text += fmt::format("{:02x}", byte);
        if (index == 3 || index == 5 || index == 7 || index == 9) text += '-';
    }
    return text;
}

int NumberUtil::toInt(double value) {
    // NaN would pass through clamp, and casting it to int is undefined.
    if (std::isnan(value)) return 0;
    return static_cast<int>(std::clamp<double>(value, INT_MIN, INT_MAX));
}

}  // namespace torvixer
