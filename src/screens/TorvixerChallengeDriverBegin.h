#pragma once

#include "screens/ChallengeTurnScreen.h"

namespace torvixer {

class TXTextField;

/// Comes before each turn of a challenge: the next driver sees the times to beat and types a name, which is
/// kept in capitals for the rounds that follow.
class TorvixerChallengeDriverBegin : public ChallengeTurnScreen {
public:
    bool init() override;
    void update(float dt) override;
    void onMenuItemPressed(MenuItem& item) override;

private:
    void addNameField();
    void storeName() const;

    TXTextField* nameField = nullptr;
};

}  // namespace torvixer
