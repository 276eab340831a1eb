/*
 * Turns names into paths and moves whole files in and out. Reads resolve a name through fullPath,
 * which searches the package folders in order; write and remove refuse a path that is not
 * absolute. The folder settings sit behind one mutex, held for lookups but not while contents are
 * read or written. A write fills a temporary file and renames it over the target, and
 * removeUnfinishedWrites later recognises leftovers by their names.
 */
#include "engine/io/Files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <mutex>
#include <system_error>
#include <utility>

namespace torvixer::Files {
namespace {

constexpr std::string_view kHdSuffix = "-hd";
/// A write goes first to "NAME.XXXXXX.torvixer-tmp" beside its file; mkostemps puts six letters and digits
/// in place of the Xs. The suffix is the writer's alone, so that what a write cut short left can be found.
constexpr std::string_view kTemporaryTail = ".XXXXXX.torvixer-tmp";
// mkostemps must be told how much follows the Xs: 20 - 6 - 1 = 13, the length of ".torvixer-tmp".
constexpr std::size_t kTemporarySuffixLength = kTemporaryTail.size() - kTemporaryTail.rfind('X') - 1;

struct Folders {
    std::mutex mutex;
    std::vector<std::string> package;
    std::string writable;
};

Folders& folders() {
    static Folders instance;
    return instance;
}

// Owns one descriptor, or none when the number is negative, as after a failed open. close() gives
// the number up even when it fails, so the destructor cannot close it a second time.
class Descriptor {
public:
    explicit Descriptor(int number) : number(number) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() {
        if (number >= 0) ::close(number);
    }

    /// Some file systems report a failed write only here.
    bool close() { return ::close(std::exchange(number, -1)) == 0; }

    int number;
};

bool isAbsolute(std::string_view path) {
    return path.starts_with('/');
}

std::string absoluteFolder(const std::string& folder) {
    std::error_code ignored;
    std::string path = std::filesystem::absolute(folder, ignored).string();
    if (!path.ends_with('/')) path += '/';
    return path;
}

std::optional<std::size_t> regularFileSize(const std::string& path) {
    struct stat status {};
    if (::stat(path.c_str(), &status) != 0 || !S_ISREG(status.st_mode)) return std::nullopt;
    return status.st_size;
}

Reading failedRead(int error) {
    if (error == ENOENT) return {.outcome = Reading::Outcome::Missing};
    return {.outcome = Reading::Outcome::Unreadable, .reason = std::generic_category().message(error)};
}

/// Repeats a read or a write until `count` bytes have moved.
template <class Transfer, class Byte>
bool transferAll(Transfer transfer, const Descriptor& file, Byte* data, std::size_t count) {
    for (std::size_t done = 0; done < count;) {
        const ssize_t moved = transfer(file.number, data + done, count - done);
        // A signal may interrupt a call before it moves anything; that is no failure.
        if (moved < 0 && errno == EINTR) continue;
        if (moved <= 0) return false;
        done += moved;
    }
    return true;
}

/// A rename survives a power cut only once its folder has been written too.
void syncFolderOf(const std::string& path) {
    const std::string name = path.substr(0, path.rfind('/') + 1);
    const Descriptor folder(::open(name.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (folder.number >= 0) ::fsync(folder.number);
}

bool isUniqueLetter(char letter) {
    return (letter >= 'a' && letter <= 'z') || (letter >= 'A' && letter <= 'Z') ||
           (letter >= '0' && letter <= '9');
}

/// Whether `write` could have given the file this name for its temporary file.
bool isTemporaryName(std::string_view name) {
    // Also keeps the subtraction below from wrapping. A name that is nothing but the tail is
    // refused, as it lacks a target's name.
    if (name.size() <= kTemporaryTail.size()) return false;
    return std::ranges::equal(name.substr(name.size() - kTemporaryTail.size()), kTemporaryTail,
                              [](char letter, char pattern) {
                                  return pattern == 'X' ? isUniqueLetter(letter) : letter == pattern;
                              });
}

/// Where the extension of the last path component starts, or the end of the name.
std::size_t stemEnd(std::string_view name) {
    // Searching for the slash too keeps a dot in a folder name out: "v1.2/kart" has no extension,
    // and "ui/kart.png" gives 7.
    const std::size_t mark = name.find_last_of("./");
    return mark != std::string_view::npos && name[mark] == '.' ? mark : name.size();
}

}  // namespace

void setPackageFolders(const std::vector<std::string>& names) {
    const std::scoped_lock lock(folders().mutex);
    folders().package.clear();
    for (const std::string& name : names) folders().package.push_back(absoluteFolder(name));
}

bool setWritableFolder(const std::string& folder) {
    const std::string path = absoluteFolder(folder);
    std::error_code error;
    // create_directories answers true when it made the folder, so one that was already there keeps
    // its mode.
    if (std::filesystem::create_directories(path, error)) ::chmod(path.c_str(), S_IRWXU);
    const std::scoped_lock lock(folders().mutex);
    // Kept even when the folder proves unusable, so writablePath follows the latest call.
    folders().writable = path;
    return !error && ::access(path.c_str(), W_OK | X_OK) == 0;
}

std::string writablePath(std::string_view name) {
    const std::scoped_lock lock(folders().mutex);
    return folders().writable + std::string(name);
}

std::string fullPath(const std::string& name) {
    if (isAbsolute(name)) return name;
    const std::scoped_lock lock(folders().mutex);
    for (const std::string& folder : folders().package) {
        if (regularFileSize(folder + name)) return folder + name;
    }
    return {};
}

bool exists(const std::string& name) {
    return regularFileSize(fullPath(name)).has_value();
}

std::size_t size(const std::string& name) {
    return regularFileSize(fullPath(name)).value_or(0);
}

std::optional<Bytes> read(const std::string& name, std::size_t maxBytes) {
    Reading reading = readReporting(name, maxBytes);
    if (reading.outcome != Reading::Outcome::Read) return std::nullopt;
    return std::move(reading.bytes);
}

Reading readReporting(const std::string& name, std::size_t maxBytes) {
    // Without O_NONBLOCK, opening a named pipe would wait for a writer.
    const Descriptor file(::open(fullPath(name).c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
    struct stat status {};
    // A name that the package lacks resolves to an empty path, which open refuses with ENOENT, so
    // it comes out as Missing.
    if (file.number < 0 || ::fstat(file.number, &status) != 0) return failedRead(errno);
    if (S_ISDIR(status.st_mode)) return failedRead(EISDIR);
    if (!S_ISREG(status.st_mode))
        return {.outcome = Reading::Outcome::Unreadable, .reason = "not a plain file"};
    // Checked before the buffer is allocated. The size comes from the open descriptor, so a rename
    // over the name meanwhile changes nothing.
    if (static_cast<std::size_t>(status.st_size) > maxBytes) return {.outcome = Reading::Outcome::TooLarge};
    Reading reading{.outcome = Reading::Outcome::Read, .bytes = Bytes(status.st_size)};
    // A read that returns 0 leaves errno alone; a stale ENOENT would then report a file cut short
    // as missing.
    errno = 0;
    // A file that ends before its size was read changed under the reader; that is no missing file either.
    if (!transferAll(::read, file, reading.bytes.data(), reading.bytes.size()))
        return failedRead(errno != 0 ? errno : EIO);
    return reading;
}

bool write(const std::string& path, std::string_view data, Durability durability) {
    if (!isAbsolute(path)) return false;
    std::string temporary = path + std::string(kTemporaryTail);
    // The name lies in the target's folder, so the rename stays within one file system and can
    // replace the target in one step. mkostemps makes the file readable and writable by this user
    // alone, and the target takes on that mode.
    Descriptor file(::mkostemps(temporary.data(), static_cast<int>(kTemporarySuffixLength), O_CLOEXEC));
    if (file.number < 0) return false;
    const bool synced = durability == Durability::Synced;
    // The order matters: with Synced, the data reach the disk before the rename makes them
    // visible. A failure at one step skips the rest, the rename included.
    const bool written = transferAll(::write, file, data.data(), data.size()) &&
                         (!synced || ::fsync(file.number) == 0) && file.close() &&
                         ::rename(temporary.c_str(), path.c_str()) == 0;
    if (!written) ::unlink(temporary.c_str());
    if (written && synced) syncFolderOf(path);
    return written;
}

bool write(const std::string& path, const Bytes& data, Durability durability) {
    return write(path, asText(data), durability);
}

bool remove(const std::string& path) {
    // ENOENT counts as success, since the file is gone either way.
    return isAbsolute(path) && (::unlink(path.c_str()) == 0 || errno == ENOENT);
}

int removeUnfinishedWrites() {
    namespace fs = std::filesystem;
    std::error_code error;
    fs::directory_iterator entry(writablePath(), error);
    int removed = 0;
    for (; !error && entry != fs::directory_iterator(); entry.increment(error)) {
        std::error_code unknown;
        // A link of that name is not the writer's, whatever it points to.
        const bool plainFile = entry->symlink_status(unknown).type() == fs::file_type::regular;
        if (plainFile && isTemporaryName(entry->path().filename().native()) &&
            ::unlink(entry->path().c_str()) == 0) {
            ++removed;
        }
    }
    return removed;
}

std::string withHdSuffix(std::string_view name) {
    // Stripping first makes the call repeatable: "kart-hd.png" becomes "kart.png" and then
    // "kart-hd.png" again.
    std::string plain = withoutHdSuffix(name);
    return plain.insert(stemEnd(plain), kHdSuffix);
}

std::string withoutHdSuffix(std::string_view name) {
    const std::size_t end = stemEnd(name);
    std::string plain(name);
    // In "kart-hd.png" the stem ends at 7, so three characters go from 4 on.
    if (name.substr(0, end).ends_with(kHdSuffix)) plain.erase(end - kHdSuffix.size(), kHdSuffix.size());
    return plain;
}

}  // namespace torvixer::Files
