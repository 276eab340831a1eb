#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

/// What every fuzzer shares: the test folders of the test programs, made once for the whole run.
namespace torvixer {

/// Makes the writable folder and the package folder on the first call; the run deletes them at its end.
void prepareFuzzFolders();

inline std::string_view bytesOf(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

}  // namespace torvixer
