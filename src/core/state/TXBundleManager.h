#pragma once

#include <string>
#include <vector>

namespace torvixer {

/// Every location is read from the writable folder, so the built-in one is copied there from the app package:
/// its menu pictures at start-up, the rest before a race. An existing copy is never replaced; instead a new
/// data version deletes the copies that it outdates, once. A copy that cannot be made is read from the
/// package, and so is one that cannot be written again after it proved unreadable.
class TXBundleManager {
public:
    /// First use runs the clean-ups that are due.
    static TXBundleManager* sharedManager();

    void checkAndCopyBasicBundleFiles();
    /// Does nothing unless the next race is on the built-in location.
    void checkAndCopyRemainingBundleFiles();
    /// Replaces those of the copies that `checkAndCopyRemainingBundleFiles` makes which the race could not
    /// use, named in `unusable`, with the packaged files. True when one was renewed, so that reading them
    /// again may succeed.
    bool renewRemainingBundleFiles(const std::vector<std::string>& unusable);
    /// Replaces the copy of `name` with the packaged file, or removes it when it cannot be written, so that
    /// it is read from the package. False when there is no copy, the package has no such file or the copy
    /// already holds the package's bytes.
    static bool renewCopy(const std::string& name);
    /// What `load` makes of the picture `name`; when that is nothing, `load` is tried once more on a fresh
    /// copy of the file that it read, since a damaged copy of a packaged file would otherwise stay unusable
    /// for good.
    template <typename Load>
    static auto loadCopy(const std::string& name, Load load) {
        auto loaded = load();
        if (!loaded && renewCopy(pictureCopy(name))) loaded = load();
        return loaded;
    }

    /// Where to read a file that the game keeps in the writable folder: there, or in the app package while
    /// the folder has no copy of it, as when a full disk refused the copy.
    static std::string readablePath(const std::string& name);
    /// The same for a sprite sheet named without its extension: its layout and its picture are read from one
    /// place.
    static std::string readableSheet(const std::string& name);

private:
    TXBundleManager();

    static void checkAndCopyFile(const std::string& name);
    /// The copy that a picture of `name` in the writable folder is read from: its "-hd" twin where the
    /// screen prefers that and the folder has it.
    static std::string pictureCopy(const std::string& name);
    static void performUpgradeOnVersion(int version);
};

}  // namespace torvixer
