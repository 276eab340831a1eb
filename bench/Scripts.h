#pragma once

/// Scripts of the scripted player that more than one benchmark plays.
namespace torvixer {

/// From the start page into a career race under auto-steer, with the throttle held from the first step.
inline constexpr const char* kIntoACareerRace = R"(until TorvixerRootMenu
set CONTROL_MODE 1
open TorvixerLoadingScene
await race_btn
tap race_btn
until TorvixerEngine
key down up
)";

}  // namespace torvixer
