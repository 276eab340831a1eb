#pragma once

#include "screens/CodeWalletStep.h"

namespace torvixer {

class TXTextField;

/// Takes a prize code, has the web service check it, and keeps a good one in the player record.
class TorvixerCodeWalletEnterCode : public CodeWalletStep {
public:
    bool init() override;
    void update(float dt) override;

private:
    void doSubmit();
    void submitPressed() override;

    TXTextField* codeField = nullptr;
};

}  // namespace torvixer
