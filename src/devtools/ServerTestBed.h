#pragma once

#include "devtools/DevScreen.h"

namespace torvixer {

/// Fires single calls of the web service, to be watched on the server or in the console. It shows no results,
/// and all but the sync block the frame.
class ServerTestBed : public DevScreen {
public:
    ServerTestBed();
    bool init() override;
    void onMenuItemPressed(MenuItem& item) override;
};

}  // namespace torvixer
