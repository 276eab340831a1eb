#pragma once

#include "devtools/DevScreen.h"

namespace torvixer {

/// Shows who is signed in and the device's language, and signs in and out.
class UserAccountMenu : public DevScreen {
public:
    UserAccountMenu();
    bool init() override;
    /// Follows the name, which the shell sets from a thread of its own.
    void update(float dt) override;
    void onMenuItemPressed(MenuItem& item) override;
    void onSavePressed() {}

private:
    Label* addLabel(std::string name, std::string_view text, std::string_view font, float y);

    Label* nameLabel = nullptr;
};

}  // namespace torvixer
