#pragma once

#include "engine/input/Menu.h"

namespace torvixer {

/// The button that is stretched over whatever else can be tapped, and lights up under the finger.
inline std::shared_ptr<ImageItem> makeFingerGlow(MenuItem::Handler handler) {
    return make<ImageItem>("finger_glow.png", "finger_glow_down.png", std::move(handler));
}

}  // namespace torvixer
