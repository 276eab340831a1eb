#pragma once

#include <string>

#include "content/kit/Files.h"

namespace torvixer::content {

class Build;
class Job;

/// For each folder of content/locations: its level files, tiles, artwork sheet, minimaps and postcard. All
/// go into the content server's tree, and those of the built-in location into the package too.
void addLocationJobs(Build& build);

/// A PNG of one track, such as "at2", for its author.
Bytes overviewOf(Job& job, const std::string& trackId);

}  // namespace torvixer::content
