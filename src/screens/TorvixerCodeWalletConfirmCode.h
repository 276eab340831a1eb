#pragma once

#include "screens/CodeWalletStep.h"

namespace torvixer {

/// Confirms a code that was added to the wallet.
class TorvixerCodeWalletConfirmCode : public CodeWalletStep {
public:
    bool init() override;
};

}  // namespace torvixer
