#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/io/Bytes.h"

/// The game reads from its app package and writes to one private folder. A relative name is a packaged
/// file; an absolute path is taken as it is. Any thread may call these.
namespace torvixer::Files {

constexpr std::size_t kMaxFileBytes = 64 << 20;

/// Whether a write has reached the disk when the call returns.
enum class Durability { Cached, Synced };

/// The folders that make up the package. The first that holds a name supplies it.
void setPackageFolders(const std::vector<std::string>& folders);
/// Creates the folder, for this user alone, when it is missing. False when it cannot be written to.
bool setWritableFolder(const std::string& folder);
/// The absolute path of `name` in the writable folder; without a name, the folder, ending in '/'.
std::string writablePath(std::string_view name = {});

/// The absolute path that `name` stands for; empty for a name that the package lacks.
std::string fullPath(const std::string& name);
bool exists(const std::string& name);
/// In bytes; 0 for a missing file.
std::size_t size(const std::string& name);
/// Nothing when the file is missing, unreadable or longer than `maxBytes`.
std::optional<Bytes> read(const std::string& name, std::size_t maxBytes = kMaxFileBytes);

/// What a whole-file read found. A file that is there but cannot be read is not a missing one: whoever keeps
/// progress in it must neither start afresh nor save over it.
struct Reading {
    enum class Outcome { Read, Missing, Unreadable, TooLarge };
    Outcome outcome = Outcome::Missing;
    /// Filled only when the file was read.
    Bytes bytes;
    /// For an unreadable file, what the system said, such as "Permission denied".
    std::string reason;
};
/// Like `read`, and says why nothing came. A file over `maxBytes` is not read at all.
Reading readReporting(const std::string& name, std::size_t maxBytes = kMaxFileBytes);

/// Creates or replaces the file at an absolute path. Readers see the old file or the new one, never a
/// part, and a failed write leaves the old one.
bool write(const std::string& path, std::string_view data, Durability durability = Durability::Cached);
bool write(const std::string& path, const Bytes& data, Durability durability = Durability::Cached);
/// True when no file is left at the absolute path.
bool remove(const std::string& path);
/// Deletes the temporary files that writes cut short by the end of the process left in the writable
/// folder, and answers how many. The game writes nothing into the folders within it, so they are not
/// searched. No write may be under way.
int removeUnfinishedWrites();

/// "kart.png" gives "kart-hd.png". A name that has the suffix stays as it is.
std::string withHdSuffix(std::string_view name);
/// "kart-hd.png" gives "kart.png". A name without the suffix stays as it is.
std::string withoutHdSuffix(std::string_view name);

}  // namespace torvixer::Files
