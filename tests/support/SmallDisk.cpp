/*
 * Mounts a size-limited tmpfs over a folder, after moving the process into a private mount
 * namespace. A failed mount step in the constructor leaves its reason in `whyNot_`, and the
 * destructor unmounts only when that reason is empty. Read-only mode stacks a second mount on the
 * first, so the number of mounts to take off depends on `readOnly_`.
 */
#include "support/SmallDisk.h"

#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <unistd.h>

#include <cerrno>
#include <stdexcept>
#include <vector>

#include "engine/io/Files.h"

namespace torvixer {
namespace {

constexpr const char* kFiller = "filler";

/// Once for the process: later mounts stay out of the machine's own view.
std::string leaveTheSharedMounts() {
    static const std::string whyNot = [] {
        if (::unshare(CLONE_NEWNS) != 0)
            return std::string("this machine gives the tests no mount namespace");
        // A new namespace copies shared mounts as shared, and they would pass the small disk back
        // to the machine. Making the whole tree private stops that.
        if (::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
            return std::string("this machine keeps the tests' mounts shared");
        return std::string();
    }();
    return whyNot;
}

std::string fillerPath(const std::string& folder) {
    return folder + "/" + kFiller;
}

}  // namespace

SmallDisk::SmallDisk(const std::string& folder, std::size_t bytes)
    : folder_(folder), whyNot_(leaveTheSharedMounts()) {
    const std::string options = "mode=700,size=" + std::to_string(bytes);
    if (whyNot_.empty() && ::mount("tmpfs", folder_.c_str(), "tmpfs", 0, options.c_str()) != 0) {
        whyNot_ = "this machine does not let the tests mount a small disk";
    }
}

SmallDisk::~SmallDisk() {
    if (!whyNot_.empty()) return;
    // While read-only, two mounts are stacked on the folder, and each call takes off the top one.
    if (readOnly_) ::umount2(folder_.c_str(), MNT_DETACH);
    ::umount2(folder_.c_str(), MNT_DETACH);
}

void SmallDisk::setReadOnly(bool readOnly) {
    if (readOnly == readOnly_) return;
    // A read-only view on top, as files that the game keeps open for writing forbid remounting the disk
    // itself.
    const bool changed =
        readOnly
            ? ::mount(folder_.c_str(), folder_.c_str(), nullptr, MS_BIND, nullptr) == 0 &&
                  ::mount(nullptr, folder_.c_str(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr) == 0
            : ::umount2(folder_.c_str(), MNT_DETACH) == 0;
    if (!changed) throw std::runtime_error("cannot change whether " + folder_ + " is read-only");
    readOnly_ = readOnly;
}

void SmallDisk::fill() {
    const int file = ::open(fillerPath(folder_).c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
    if (file < 0) throw std::runtime_error("cannot fill " + folder_);
    // Blocks are 1 MiB. A short write counts as progress, and the loop ends at the write that
    // stores nothing.
    const std::vector<char> block(1 << 20, 'f');
    while (::write(file, block.data(), block.size()) > 0) {
    }
    // Kept before `close`, which may overwrite `errno`.
    const int error = errno;
    ::close(file);
    if (error != ENOSPC) throw std::runtime_error("cannot fill " + folder_);
}

void SmallDisk::makeRoom() {
    Files::remove(fillerPath(folder_));
}

}  // namespace torvixer
