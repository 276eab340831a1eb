#pragma once

#include "core/ui/AbstractScene.h"

namespace torvixer {

/// Tries out loading texts on a worker: each touch fetches the loose language file of the device's country
/// and adds its texts to the pack.
class LanguageTestBed : public AbstractScene {
public:
    bool init() override;
    /// Counts frames while a worker runs. Like that of any screen without keyframes, it stops once the screen
    /// has appeared.
    void update(float dt) override;
    void touchesEnded(Touches touches) override;

private:
    Label* counterLabel = nullptr;
    int counter = 0;
};

}  // namespace torvixer
