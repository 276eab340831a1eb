#pragma once

#include "engine/scene/Layer.h"

namespace torvixer {

/// Tries out a bare download: each touch fetches one artwork archive and saves it as "test.zip".
class CurlTest : public Layer {
public:
    bool init() override;
    void touchesEnded(Touches touches) override;
};

}  // namespace torvixer
