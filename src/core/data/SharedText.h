#pragma once

#include <mutex>
#include <string>
#include <utility>

namespace torvixer {

/// A text that one thread may replace while others read it. Readers get a copy.
class SharedText {
public:
    SharedText& operator=(std::string value) {
        const std::lock_guard lock(mutex);
        text = std::move(value);
        return *this;
    }

    std::string get() const {
        const std::lock_guard lock(mutex);
        return text;
    }

private:
    mutable std::mutex mutex;
    std::string text;
};

}  // namespace torvixer
