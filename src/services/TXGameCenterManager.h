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

    bool isAuthenticated() const { return false; }
    void triggerGoodTimeToAuthenticate() {}
    void reportAchievement(const std::string& /*id*/) {}
    void showAchievements() {}
    void logFreeMemory() {}

    bool checkAndShowUAMessages() { return false; }
    bool isUAAvailable() const { return false; }
    int getNumUnreadUAMessages() const { return 0; }
    void showUAMessages() {}
};

}  // namespace torvixer
