/*
 * Stores the player's choices in Settings and mirrors the ones a race needs into LevelUtil. The
 * control and driving line setters update both at once, while the kart setters write Settings
 * only. applyUserPreferences goes the other way and loads the stored choices into LevelUtil, so
 * kart changes saved here reach it through that call.
 */
#include "core/state/TXUserData.h"

#include <fmt/core.h>

#include <mutex>

#include "core/data/NumberUtil.h"
#include "engine/io/Settings.h"

namespace torvixer {
namespace {

// A value out of range is replaced, not clamped: an upgrade stored as 7, with a limit of 3 and a
// fallback of 0, reads as 0. The fallback itself is not checked, so a caller may pass a number
// outside the range to recognise a missing or bad entry.
int storedInRange(const std::string& key, int lowest, int highest, int fallback) {
    const int value = Settings::getInt(key, fallback);
    return value >= lowest && value <= highest ? value : fallback;
}

// Each class has its own entry, such as "kart2_upgrade". Changing the pattern would orphan the
// values already stored.
std::string upgradeKey(int kartType) {
    return fmt::format("kart{}_upgrade", kartType);
}

std::string variantKey(int kartType) {
    return fmt::format("kart{}_variant", kartType);
}

}  // namespace

TXUserData* TXUserData::sharedUserData() {
    static TXUserData userData;
    return &userData;
}

bool TXUserData::getBoolForKey(const std::string& key, bool fallback) const {
    return Settings::getBool(key, fallback);
}

void TXUserData::setBoolForKey(const std::string& key, bool value) {
    Settings::setBool(key, value);
}

std::string TXUserData::getStringForKey(const std::string& key, const std::string& fallback) const {
    return Settings::getString(key, fallback);
}

void TXUserData::setStringForKey(const std::string& key, const std::string& value) {
    Settings::setString(key, value);
}

bool TXUserData::getMute() const {
    return Settings::getBool("mute");
}

void TXUserData::setMute(bool mute) {
    Settings::setBool("mute", mute);
}

bool TXUserData::getHasChosenControl() const {
    return Settings::getBool("has_chosen_control");
}

void TXUserData::setHasChosenControl(bool chosen) {
    Settings::setBool("has_chosen_control", chosen);
}

// Picking a mode also records that the player has chosen, which the manual control type setter
// does not do.
void TXUserData::setControlMode(ControlMode mode) {
    setHasChosenControl(true);
    LevelUtil::CONTROL_MODE = mode;
    Settings::setInt("control_mode", mode);
}

void TXUserData::setManualControlType(ManualControlType type) {
    LevelUtil::MANUAL_CONTROL_TYPE = type;
    Settings::setInt("manual_control_type", type);
}

void TXUserData::setDrivingLine(bool on) {
    LevelUtil::DRIVING_LINE = on;
    Settings::setBool("driving_line", on);
}

// LevelUtil::KART_TYPE keeps its old value here, and so does the upgrade that belongs to it.
void TXUserData::setKartType(int kartType) {
    Settings::setInt("kart_type", kartType);
}

int TXUserData::getKartUpgrade(int kartType, int fallback) const {
    return storedInRange(upgradeKey(kartType), 0, LevelUtil::kMaxUpgrade, fallback);
}

// Stored unchecked, because the range is enforced on reading: a 5 saved here comes back as the
// reader's fallback.
void TXUserData::setKartUpgrade(int upgrade, int kartType) {
    Settings::setInt(upgradeKey(kartType), upgrade);
}

// Variants count from 1, so a stored 0 gives the fallback.
int TXUserData::getKartVariant(int kartType, int fallback) const {
    return storedInRange(variantKey(kartType), 1, kKartVariants, fallback);
}

void TXUserData::setKartVariant(int variant, int kartType) {
    Settings::setInt(variantKey(kartType), variant);
}

std::string TXUserData::getGUID() {
    constexpr std::size_t kShortestId = 4;
    // Two first callers must not end up with different ids.
    static std::mutex mutex;
    const std::lock_guard lock(mutex);
    std::string id = Settings::getString("guid");
    // An empty or very short id is replaced and saved at once, so later calls read the same one
    // back.
    if (id.size() < kShortestId) {
        id = NumberUtil::generateUUID();
        Settings::setString("guid", id);
    }
    return id;
}

void TXUserData::applyUserPreferences() const {
    // The cast relies on the range check, which lets through only the numbers 1 to 3 of the enum.
    // A mode added beyond CONTROL_MODE_TILT needs the upper bound moved, or it would load as
    // manual.
    LevelUtil::CONTROL_MODE = static_cast<ControlMode>(
        storedInRange("control_mode", CONTROL_MODE_AUTO_STEER, CONTROL_MODE_TILT, CONTROL_MODE_MANUAL));
    LevelUtil::MANUAL_CONTROL_TYPE = static_cast<ManualControlType>(storedInRange(
        "manual_control_type", MANUAL_CONTROL_TYPE_A, MANUAL_CONTROL_TYPE_B, MANUAL_CONTROL_TYPE_A));
    LevelUtil::DRIVING_LINE = Settings::getBool("driving_line", true);
    LevelUtil::KART_TYPE = storedInRange("kart_type", 1, LevelUtil::kKartClasses, 1);
    // Has to follow the kart type, which selects the entry to read: class 2 loads "kart2_upgrade".
    LevelUtil::KART_UPGRADE = getKartUpgrade(LevelUtil::KART_TYPE, 0);
}

}  // namespace torvixer
