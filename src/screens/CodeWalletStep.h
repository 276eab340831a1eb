#pragma once

#include "core/ui/AbstractScene.h"

namespace torvixer {

/// The buttons of the screens that follow the code wallet: back leads to the wallet, and close leaves it.
class CodeWalletStep : public AbstractScene {
public:
    void onMenuItemPressed(MenuItem& item) override;

private:
    /// Unless overridden, asks for another code.
    virtual void submitPressed();
};

}  // namespace torvixer
