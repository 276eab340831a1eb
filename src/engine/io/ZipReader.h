#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/io/Bytes.h"

namespace torvixer {

/// An open zip archive. Archives come from outside, so an entry's size is checked before memory is set
/// aside for it, and its checksum after. A reader serves one thread at a time.
class ZipReader {
public:
    struct Entry {
        std::string name;
        std::size_t size = 0;  ///< Uncompressed bytes, as the archive claims.
    };

    static constexpr std::size_t kMaxEntryBytes = 32 << 20;

    /// Opens a packaged name or an absolute path; null when it is missing or damaged.
    static std::unique_ptr<ZipReader> open(const std::string& name);
    static std::unique_ptr<ZipReader> fromBytes(Bytes archive);
    /// Opens the archive for the sake of one entry.
    static std::optional<Bytes> readEntry(const std::string& archiveName, std::string_view entryName);

    struct Archive;
    explicit ZipReader(std::unique_ptr<Archive> archive);
    ~ZipReader();

    /// In archive order.
    const std::vector<Entry>& entries() const { return entryList; }
    /// Nothing when the entry is missing, damaged or longer than `maxBytes`.
    std::optional<Bytes> read(std::string_view entryName, std::size_t maxBytes = kMaxEntryBytes);
    std::optional<Bytes> readAt(std::size_t position, std::size_t maxBytes = kMaxEntryBytes);

private:
    static std::unique_ptr<ZipReader> listed(std::unique_ptr<Archive> archive);
    bool listCurrentEntry();

    std::unique_ptr<Archive> archive;
    std::vector<Entry> entryList;
};

}  // namespace torvixer
