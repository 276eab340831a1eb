#pragma once

#include <string>

namespace torvixer {

/// The platform's achievements and messages service. This platform has none, and the answers here make
/// the screens hide its buttons.
class TXGameCenterManager {
public:
    static TXGameCenterManager* sharedManager() {
        static TXGameCenterManager manager;
        return &manager;
    }

    virtual bool isAuthenticated() const { return false; }
    virtual void triggerGoodTimeToAuthenticate() {}
    virtual void reportAchievement(const std::string& /*id*/) {}
    virtual void showAchievements() {}
    virtual void logFreeMemory() {}

    virtual bool checkAndShowUAMessages() { return false; }
    bool isUAAvailable() const { return false; }
    int getNumUnreadUAMessages() const { return 0; }
    void showUAMessages() {}
};

}  // namespace torvixer
