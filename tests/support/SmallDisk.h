#pragma once

#include <cstddef>
#include <string>

namespace torvixer {

/// A small disk of the test's own over a folder, seen only by this process and the programs it starts: the
/// mount lives in a mount namespace of the test process. Making one needs root; `whyNot` tells why a machine
/// could not, and then the folder is left as it was.
class SmallDisk {
public:
    SmallDisk(const std::string& folder, std::size_t bytes);
    ~SmallDisk();
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;

    /// Empty once the disk is mounted.
    const std::string& whyNot() const { return whyNot_; }

    /// The disk keeps its files, and what is open stays open.
    void setReadOnly(bool readOnly);
    /// Takes every free byte, until `makeRoom`.
    void fill();
    void makeRoom();

private:
    std::string folder_;
    std::string whyNot_;
    bool readOnly_ = false;
};

}  // namespace torvixer
