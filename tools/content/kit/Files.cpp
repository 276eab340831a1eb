/*
 * Reads and writes whole files as byte strings, takes the stem of a path and hashes bytes;
 * failures to read or write are thrown as exceptions.
 */
#include "content/kit/Files.h"

#include <filesystem>
#include <fstream>

namespace torvixer::content {

namespace fs = std::filesystem;

Bytes readFile(const std::string& path) {
    std::error_code error;
    const auto size = fs::file_size(path, error);
    if (error) throw std::runtime_error(path + ": " + error.message());
    Bytes bytes(size, '\0');
    if (!std::ifstream(path, std::ios::binary).read(bytes.data(), std::ssize(bytes))) {
        throw std::runtime_error(path + ": cannot be read");
    }
    return bytes;
}

void writeFile(const std::string& path, std::string_view bytes) {
    fs::create_directories(fs::absolute(path).parent_path());
    const std::string draft = path + ".part";
    // The flush brings write errors out before the rename, and the temporary stream is closed by
    // then, so a failed write leaves the old file in place.
    if (!std::ofstream(draft, std::ios::binary).write(bytes.data(), std::ssize(bytes)).flush()) {
        throw std::runtime_error(path + ": cannot be written");
    }
    fs::rename(draft, path);
}

std::string stemOf(const std::string& path) {
    return fs::path(path).stem();
}

std::uint64_t hashOf(std::string_view bytes) {
    constexpr std::uint64_t kFnvBasis = 0xcbf29ce484222325;
    constexpr std::uint64_t kFnvPrime = 0x100000001b3;
    std::uint64_t hash = kFnvBasis;
    // FNV-1a: the byte goes in before the multiplication, which wraps at 64 bits. `Random` seeds
    // itself from this hash, so another formula would change its numbers for text seeds.
    for (const unsigned char byte : bytes) hash = (hash ^ byte) * kFnvPrime;
    return hash;
}

}  // namespace torvixer::content
