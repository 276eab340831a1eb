#pragma once

#include <cstddef>

namespace torvixer {

/// How often this thread has called operator new.
std::size_t allocationCount();

}  // namespace torvixer
