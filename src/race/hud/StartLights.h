#pragma once

#include <array>

#include "engine/scene/Node.h"

namespace torvixer {

class Sprite;

/// The countdown: three lights that drop into view, turn red one by one and then green together. They count
/// race steps, so they agree with the karts' waits at any frame rate.
class StartLights : public Node {
public:
    static constexpr int kGreenStep = 240;

    bool init() override;
    /// One race step. The race calls it, not the engine.
    void update(float dt) override;
    bool hasEnded() const;

private:
    void dropIn();

    std::array<Sprite*, 3> _lights{};
    int _frame = 0;
};

}  // namespace torvixer
