/*
 * Hands each page view straight to the shell through one JNI call and keeps nothing itself.
 */
#include "services/TXTracker.h"

#include "core/app/Shell.h"

namespace torvixer {

TXTracker* TXTracker::sharedManager() {
    static TXTracker tracker;
    return &tracker;
}

void TXTracker::trackView(const std::string& path, const std::string& title) {
    trackEventJNI(path.c_str(), title.c_str());
}

}  // namespace torvixer
