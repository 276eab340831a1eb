#pragma once

namespace torvixer::content {

class Build;

/// What a race draws over the track: the sheets and loose pictures of "hud/hud.toml", and its bitmap font.
void addHudJobs(Build& build);

}  // namespace torvixer::content
