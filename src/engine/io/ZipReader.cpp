/*
 * Reads zip archives through minizip, either from a file or from bytes held in memory. Both ways
 * of opening end in `listed`, which walks the archive once and records the name, size and position
 * of each entry. Later reads jump straight to the recorded position. An entry has the same index
 * in `entryList` and in `positions`, so the two must grow together. The minizip handle has a
 * single current entry, which each read moves.
 */
#include "engine/io/ZipReader.h"

#include <minizip/unzip.h>

#include <algorithm>

#include "engine/io/Files.h"

namespace torvixer {
namespace {

// The entry count is the archive's own claim, so it is checked before the listing begins.
constexpr std::size_t kMaxEntries = 16384;

/// Bytes that minizip reads as if they were a file.
struct MemoryFile {
    Bytes bytes;
    std::size_t position = 0;
};

// Gives fewer bytes than wanted near the end, and 0 at the end. The position never exceeds the
// size, so the subtraction cannot wrap.
uLong readMemory(voidpf, voidpf stream, void* target, uLong wanted) {
    auto& file = *static_cast<MemoryFile*>(stream);
    const std::size_t count = std::min<std::size_t>(wanted, file.bytes.size() - file.position);
    std::copy_n(file.bytes.data() + file.position, count, static_cast<std::uint8_t*>(target));
    file.position += count;
    return count;
}

// The offset is unsigned, so a step back arrives wrapped and the addition wraps it again: -4 at
// position 10 gives 6. A target past the end is refused and leaves the position as it was.
long seekMemory(voidpf, voidpf stream, ZPOS64_T offset, int origin) {
    auto& file = *static_cast<MemoryFile*>(stream);
    if (origin == ZLIB_FILEFUNC_SEEK_CUR) offset += file.position;
    if (origin == ZLIB_FILEFUNC_SEEK_END) offset += file.bytes.size();
    if (offset > file.bytes.size()) return -1;
    file.position = offset;
    return 0;
}

unzFile openMemory(MemoryFile& file) {
    zlib_filefunc64_def calls{};
    // Opening hands this pointer back as the stream, so the path is ignored and the other calls
    // find the MemoryFile through it.
    calls.opaque = &file;
    calls.zopen64_file = [](voidpf opaque, const void*, int) { return opaque; };
    calls.zread_file = readMemory;
    calls.zseek64_file = seekMemory;
    calls.ztell64_file = [](voidpf, voidpf stream) -> ZPOS64_T {
        return static_cast<MemoryFile*>(stream)->position;
    };
    calls.zclose_file = calls.zerror_file = [](voidpf, voidpf) { return 0; };
    return unzOpen2_64("", &calls);
}

}  // namespace

// The handle may point into `memory`, so an Archive must stay at one address, and `memory` is
// declared first in order to outlive the handle's closing.
struct ZipReader::Archive {
    MemoryFile memory;
    std::unique_ptr<void, decltype(&unzClose)> handle{nullptr, unzClose};
    std::vector<unz64_file_pos> positions;
};

ZipReader::ZipReader(std::unique_ptr<Archive> archive) : archive(std::move(archive)) {}

ZipReader::~ZipReader() = default;

std::unique_ptr<ZipReader> ZipReader::open(const std::string& name) {
    if (!Files::exists(name)) return nullptr;
    auto archive = std::make_unique<Archive>();
    archive->handle.reset(unzOpen64(Files::fullPath(name).c_str()));
    return listed(std::move(archive));
}

std::unique_ptr<ZipReader> ZipReader::fromBytes(Bytes bytes) {
    auto archive = std::make_unique<Archive>();
    archive->memory.bytes = std::move(bytes);
    // The bytes must be in place by now, since minizip looks for the archive's directory while
    // opening.
    archive->handle.reset(openMemory(archive->memory));
    return listed(std::move(archive));
}

std::optional<Bytes> ZipReader::readEntry(const std::string& archiveName, std::string_view entryName) {
    const auto reader = open(archiveName);
    return reader ? reader->read(entryName) : std::nullopt;
}

std::unique_ptr<ZipReader> ZipReader::listed(std::unique_ptr<Archive> archive) {
    unzFile handle = archive->handle.get();
    unz_global_info64 info{};
    if (!handle || unzGetGlobalInfo64(handle, &info) != UNZ_OK) return nullptr;
    if (info.number_entry > kMaxEntries) return nullptr;
    // The reader owns the archive from here, so a failed listing closes it on return. `handle` was
    // taken before the move and stays valid.
    auto reader = std::make_unique<ZipReader>(std::move(archive));
    for (std::size_t position = 0; position < info.number_entry; ++position) {
        const int moved = position == 0 ? unzGoToFirstFile(handle) : unzGoToNextFile(handle);
        if (moved != UNZ_OK || !reader->listCurrentEntry()) return nullptr;
    }
    return reader;
}

bool ZipReader::listCurrentEntry() {
    unzFile handle = archive->handle.get();
    unz_file_info64 info{};
    // The first call learns how long the name is, the second fills it in.
    if (unzGetCurrentFileInfo64(handle, &info, nullptr, 0, nullptr, 0, nullptr, 0) != UNZ_OK) return false;
    std::string name(info.size_filename, '\0');
    if (unzGetCurrentFileInfo64(handle, nullptr, name.data(), name.size(), nullptr, 0, nullptr, 0) !=
        UNZ_OK) {
        return false;
    }
    entryList.push_back({std::move(name), info.uncompressed_size});
    return unzGetFilePos64(handle, &archive->positions.emplace_back()) == UNZ_OK;
}

std::optional<Bytes> ZipReader::read(std::string_view entryName, std::size_t maxBytes) {
    const auto entry = std::find_if(entryList.begin(), entryList.end(),
                                    [&](const Entry& candidate) { return candidate.name == entryName; });
    // A name that is not found gives the list's size, which readAt refuses. Among equal names the
    // first wins.
    return readAt(entry - entryList.begin(), maxBytes);
}

std::optional<Bytes> ZipReader::readAt(std::size_t position, std::size_t maxBytes) {
    if (position >= entryList.size() || entryList[position].size > maxBytes) return std::nullopt;
    unzFile handle = archive->handle.get();
    if (unzGoToFilePos64(handle, &archive->positions[position]) != UNZ_OK) return std::nullopt;
    if (unzOpenCurrentFile(handle) != UNZ_OK) return std::nullopt;
    Bytes bytes(entryList[position].size);
    const int count = bytes.empty() ? 0 : unzReadCurrentFile(handle, bytes.data(), bytes.size());
    // minizip compares the checksum on closing, and only if the entry was read to its end, so a
    // short read has to be caught by `count`.
    const bool checksumHolds = unzCloseCurrentFile(handle) == UNZ_OK;
    if (!checksumHolds || count != static_cast<int>(bytes.size())) return std::nullopt;
    return bytes;
}

}  // namespace torvixer
