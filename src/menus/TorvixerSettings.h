#pragma once

#include "core/state/LevelUtil.h"
#include "core/ui/AbstractScene.h"

namespace torvixer {

/// The steering scheme and the racing line. A choice is stored as it is pressed; leaving only reports what
/// differs from when the screen was opened.
class TorvixerSettings : public AbstractScene {
public:
    bool init() override;
    void onMenuItemPressed(MenuItem& item) override;

    /// Disables the buttons of the current choices, which marks them.
    void updateButtons();

protected:
    void leaving() override;

private:
    void reportControls() const;
    void reportDrivingLine() const;

    const ControlMode initialControlMode = LevelUtil::CONTROL_MODE;
    const ManualControlType initialManualType = LevelUtil::MANUAL_CONTROL_TYPE;
    const bool initialDrivingLine = LevelUtil::DRIVING_LINE;
};

}  // namespace torvixer
