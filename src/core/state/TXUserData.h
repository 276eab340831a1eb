#pragma once

#include <string>

#include "core/state/LevelUtil.h"

namespace torvixer {

/// The player's preferences, kept between runs. Every setter saves at once, and a stored choice outside its
/// range reads as the default. Only getGUID may be called off the GL thread.
class TXUserData {
public:
    static constexpr int kKartVariants = 12;

    static TXUserData* sharedUserData();

    bool getBoolForKey(const std::string& key, bool fallback) const;
    void setBoolForKey(const std::string& key, bool value);
    std::string getStringForKey(const std::string& key, const std::string& fallback) const;
    void setStringForKey(const std::string& key, const std::string& value);

    bool getMute() const;
    void setMute(bool mute);
    bool getHasChosenControl() const;
    void setHasChosenControl(bool chosen);

    /// These three also update LevelUtil, so the next race sees them.
    void setControlMode(ControlMode mode);
    void setManualControlType(ManualControlType type);
    void setDrivingLine(bool on);

    /// The kart setters only store; the caller updates LevelUtil.
    void setKartType(int kartType);
    int getKartUpgrade(int kartType, int fallback) const;
    void setKartUpgrade(int upgrade, int kartType);
    int getKartVariant(int kartType, int fallback) const;
    /// Falls back to the class's own colour.
    int getKartVariant(int kartType) const { return getKartVariant(kartType, defaultKartVariant(kartType)); }
    void setKartVariant(int variant, int kartType);
    static constexpr int defaultKartVariant(int kartType) {
        return kartType == 3 ? 3 : kartType == 2 ? 1 : 4;
    }

    /// The device id, made on first use.
    std::string getGUID();

    /// Copies the stored race settings into LevelUtil.
    void applyUserPreferences() const;
};

}  // namespace torvixer
