#pragma once

namespace torvixer::content {

class Build;

/// The sound effects, the menu music and each location's tune.
void addSoundJobs(Build& build);

}  // namespace torvixer::content
