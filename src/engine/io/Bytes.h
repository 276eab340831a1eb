#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace torvixer {

using Bytes = std::vector<std::uint8_t>;

inline Bytes toBytes(std::string_view text) {
    return {text.begin(), text.end()};
}

/// A view of `bytes`, valid for as long as they are.
inline std::string_view asText(const Bytes& bytes) {
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

}  // namespace torvixer
