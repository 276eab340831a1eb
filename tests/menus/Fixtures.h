#pragma once

#include <string>
#include <vector>

#include "core/state/TXUserData.h"
#include "drive/Elements.h"
#include "drive/RecordingShell.h"
#include "services/TXUserManager.h"
#include "support/Journey.h"

namespace torvixer {

/// A player whom neither a gift nor the choice of controls will interrupt.
inline void makeSeasonedPlayer() {
    TXUserManager::sharedManager()->setGiftCount(2);
    TXUserData::sharedUserData()->setControlMode(CONTROL_MODE_AUTO_STEER);
}

/// The paths of the analytics views since the shell's calls were last taken.
inline std::vector<std::string> takeViews() {
    std::vector<std::string> paths;
    for (const ShellCall& call : takeShellCalls()) {
        if (call.front() == "trackEvent") paths.push_back(call[1]);
    }
    return paths;
}

/// Throws when the running screen has no such element.
inline Element element(const std::string& name) {
    return Element::find(name).value();
}

}  // namespace torvixer
