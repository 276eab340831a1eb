#pragma once

#include "core/state/LevelUtil.h"
#include "core/ui/DesignArea.h"
#include "engine/scene/Director.h"

/// The HUD is laid out for the small design area and grows with the window, except on a large device.
namespace torvixer {

inline float hudScaleByWidth() {
    return LevelUtil::IS_DEVICE_LARGE ? 1 : Director::shared().windowSize().width / kSmallDesignSize.width;
}

inline float hudScaleByHeight() {
    return LevelUtil::IS_DEVICE_LARGE ? 1 : Director::shared().windowSize().height / kSmallDesignSize.height;
}

}  // namespace torvixer
