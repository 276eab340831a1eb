/*
 * Holds the locale codes and the keep-awake wish for callers on different threads. setLocale
 * parses a name into both codes under one mutex, and each getter copies its code out under the
 * same lock. The keep-awake flag is a lone atomic and needs no lock.
 */
#include "engine/io/Device.h"

#include <atomic>
#include <mutex>

#include "engine/io/Notation.h"

namespace torvixer::Device {
namespace {

struct Locale {
    std::string language = "en";
    std::string country = "GB";
};

std::mutex localeMutex;
std::atomic<bool> awake = false;

Locale& locale() {
    static Locale instance;
    return instance;
}

/// `code` in the case of the letter `a`; empty unless it is two or three letters.
std::string letterCode(std::string_view code, char a) {
    if (code.size() < 2 || code.size() > 3) return {};
    std::string letters;
    for (const char letter : code) {
        // Setting bit 0x20 folds ASCII upper case to lower: 'D' and 'd' both give 3. Digits, signs
        // and bytes beyond ASCII land outside 0 to 25.
        const int index = (letter | 0x20) - 'a';
        if (index < 0 || index >= 26) return {};
        letters += static_cast<char>(a + index);
    }
    return letters;
}

// "sr_RS@latin" is cut to "sr_RS", and "zh_Hans_CN" takes its country from the last part.
Locale parseLocale(std::string_view name) {
    const auto parts = split(name.substr(0, name.find_first_of(".@")), "_-");
    if (parts.empty() || letterCode(parts.front(), 'a').empty()) return {};
    return {letterCode(parts.front(), 'a'), parts.size() > 1 ? letterCode(parts.back(), 'A') : ""};
}

}  // namespace

void setLocale(std::string_view name) {
    const std::scoped_lock lock(localeMutex);
    locale() = parseLocale(name);
}

std::string languageCode() {
    const std::scoped_lock lock(localeMutex);
    return locale().language;
}

std::string countryCode() {
    const std::scoped_lock lock(localeMutex);
    return locale().country;
}

void setKeepAwake(bool keepAwake) {
    awake = keepAwake;
}

bool keepsAwake() {
    return awake;
}

}  // namespace torvixer::Device
