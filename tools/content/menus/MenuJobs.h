#pragma once

namespace torvixer::content {

class Build;

/// A job for each layout in menus/, one for each language in texts/, and one for the prize codes.
void addMenuJobs(Build& build);

}  // namespace torvixer::content
