#pragma once

#include <string>

namespace torvixer {

/// Every location is read from the writable folder, so the built-in one is copied there from the app package:
/// its menu pictures at start-up, the rest before a race. An existing copy is never replaced; instead a new
/// data version deletes the copies that it outdates, once.
class TXBundleManager {
public:
    /// First use runs the clean-ups that are due.
    static TXBundleManager* sharedManager();

    void checkAndCopyBasicBundleFiles();
    /// Does nothing unless the next race is on the built-in location.
    void checkAndCopyRemainingBundleFiles();

private:
    TXBundleManager();

    static void checkAndCopyFile(const std::string& name);
    static void performUpgradeOnVersion(int version);
};

}  // namespace torvixer
