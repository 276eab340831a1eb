#pragma once

namespace torvixer::content {

class Build;

/// A sheet of slices, fire and wings for each class in each livery.
void addKartJobs(Build& build);

}  // namespace torvixer::content
