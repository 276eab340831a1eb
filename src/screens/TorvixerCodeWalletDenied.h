#pragma once

#include "screens/CodeWalletStep.h"

namespace torvixer {

/// Says why a code was refused, from the outcome that its check left in TXServerManager.
class TorvixerCodeWalletDenied : public CodeWalletStep {
public:
    bool init() override;
};

}  // namespace torvixer
