#pragma once

#include <functional>
#include <string_view>

#include "core/data/JSONValue.h"

namespace torvixer {

/// One scalar static of LevelUtil, for scripts to read and write.
struct Static {
    std::function<JSONValuePtr()> get;
    /// False for text that is no value of its type. Empty for a constant.
    std::function<bool(std::string_view)> set;

    /// Null for an unknown name.
    static const Static* find(std::string_view name);
};

}  // namespace torvixer
