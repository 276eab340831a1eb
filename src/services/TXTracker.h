#pragma once

#include <string>

namespace torvixer {

/// Reports page views to the shell, which forwards them to its analytics service.
class TXTracker {
public:
    static TXTracker* sharedManager();

    void trackView(const std::string& path, const std::string& title);
};

}  // namespace torvixer
