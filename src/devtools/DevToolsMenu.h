#pragma once

#include "devtools/DevScreen.h"

namespace torvixer {

/// The developer menu: switches for the next race, which last until the program ends, and the way to the test
/// beds. A test bed takes its place on the stack and comes back with a new one.
class DevToolsMenu : public DevScreen {
public:
    DevToolsMenu();
    bool init() override;
    void onMenuItemPressed(MenuItem& item) override;

protected:
    /// Also trims the engine's caches and prints the textures that remain.
    void appeared() override;
};

}  // namespace torvixer
