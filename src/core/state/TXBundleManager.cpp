/*
 * Copies the built-in location's packaged files into the writable folder, replaces damaged copies
 * and decides which of the two places a file is read from. Creating the shared manager deletes
 * outdated copies first, so the copy calls made through it then put current files in their place.
 * The static functions do not create it and therefore do not trigger that clean-up. What exists in
 * the folder is the only record of what has been copied.
 */
#include "core/state/TXBundleManager.h"

#include <algorithm>
#include <array>
#include <span>
#include <vector>

#include "core/state/LevelUtil.h"
#include "core/state/TrackInfo.h"
#include "engine/draw/TextureCache.h"
#include "engine/io/Files.h"
#include "engine/io/Notation.h"
#include "engine/scene/Director.h"

namespace torvixer {
namespace {

// Raising this makes older installations run the steps in between; a step that must delete copies
// needs its case in performUpgradeOnVersion.
constexpr int kDataVersion = 3;
constexpr const char* kVersionFile = "_bundleversion.nfo";

constexpr std::array kLargePictures = {"at_large.jpg", "at_large-hd.jpg"};
constexpr std::array kTrackPictures = {"at1.png", "at2.png", "at3.png"};
constexpr std::array kLocationFiles = {"at.zip",         "at.mp3",          "level_at.png",
                                       "level_at.plist", "level_at-hd.png", "level_at-hd.plist"};
/// In the order of the built-in tracks, which open the catalogue.
constexpr std::array kArtworkArchives = {"TrackAT1.zip", "TrackAT2.zip", "TrackAT3.zip"};

void removeCopies(std::span<const char* const> names) {
    for (const char* name : names) Files::remove(Files::writablePath(name));
}

/// Those that a race on the current track reads; none off the built-in location.
std::vector<std::string> remainingFiles() {
    if (LevelUtil::CURRENT_LOCATION != TrackInfo::kBuiltInLocation) return {};
    std::vector<std::string> names(kLocationFiles.begin(), kLocationFiles.end());
    // Archives and tracks are paired by index, so both lists must keep the same order.
    for (std::size_t i = 0; i < kArtworkArchives.size(); ++i) {
        if (LevelUtil::CURRENT_TRACK == TrackInfo::TRACKS[i]) names.emplace_back(kArtworkArchives[i]);
    }
    return names;
}

}  // namespace

TXBundleManager* TXBundleManager::sharedManager() {
    static TXBundleManager manager;
    return &manager;
}

TXBundleManager::TXBundleManager() {
    const std::string path = Files::writablePath(kVersionFile);
    // A negative number is raised to 0, so at most three steps run.
    int version = std::max(0, parseInt(asText(Files::read(path).value_or(Bytes{}))));
    // Runs one step per version left behind: from 1, steps 1 and 2. A number of 3 or more runs
    // none and is written back unchanged.
    for (; version < kDataVersion; ++version) performUpgradeOnVersion(version);
    // Written after the steps, so that an interrupted clean-up is repeated at the next start, not
    // skipped.
    Files::write(path, std::to_string(version));
}

void TXBundleManager::performUpgradeOnVersion(int version) {
    // The argument is the version being left, not the one reached. Leaving 0 deletes nothing
    // itself, but the loop goes on to 1 and 2.
    if (version == 1 || version == 2) removeCopies(kLargePictures);
    if (version == 2) {
        removeCopies(kArtworkArchives);
        removeCopies(kLocationFiles);
    }
}

void TXBundleManager::checkAndCopyBasicBundleFiles() {
    // Only the picture that suits this screen is copied: the "-hd" one when the scale is above 1.
    checkAndCopyFile(kLargePictures[Director::shared().contentScale() > 1 ? 1 : 0]);
    for (const char* name : kTrackPictures) checkAndCopyFile(name);
}

void TXBundleManager::checkAndCopyRemainingBundleFiles() {
    for (const std::string& name : remainingFiles()) checkAndCopyFile(name);
}

bool TXBundleManager::renewRemainingBundleFiles(const std::vector<std::string>& unusable) {
    bool renewed = false;
    for (const std::string& name : remainingFiles()) {
        // renewCopy stands on the left so that it runs for every unusable file; the other way
        // round, the first success would skip the rest.
        if (std::ranges::find(unusable, name) != unusable.end()) renewed = renewCopy(name) || renewed;
    }
    return renewed;
}

bool TXBundleManager::renewCopy(const std::string& name) {
    const std::string target = Files::writablePath(name);
    // A missing copy is already read from the package.
    if (!Files::exists(target)) return false;
    const std::optional<Bytes> packaged = Files::read(name);
    // A copy with the package's bytes is not what failed, and writing it again would change nothing.
    if (!packaged || Files::read(target) == packaged) return false;
    // Removing the copy also counts as renewed, because the next read then falls back to the
    // package.
    return Files::write(target, *packaged) || Files::remove(target);
}

std::string TXBundleManager::pictureCopy(const std::string& name) {
    // Cuts the folder off the chosen path again, since renewCopy expects a bare name and adds the
    // folder itself.
    return pathForContentScale(Files::writablePath(name)).substr(Files::writablePath().size());
}

std::string TXBundleManager::readablePath(const std::string& name) {
    std::string copy = Files::writablePath(name);
    // A picture's sharper twin stands for it.
    if (Files::exists(copy) || Files::exists(Files::withHdSuffix(copy))) return copy;
    std::string packaged = Files::fullPath(name);
    // When neither place has the file, the result is the writable path and not an empty string.
    return packaged.empty() ? copy : packaged;
}

// Layout and picture must come from the same place to match, so one missing copy sends the whole
// sheet to the package.
std::string TXBundleManager::readableSheet(const std::string& name) {
    constexpr std::string_view kLayout = ".plist";
    const std::string copy = Files::writablePath(name);
    // A full disk can leave a copy of the small layout without its picture; the package has both.
    const bool copied = readablePath(name + std::string(kLayout)) == copy + std::string(kLayout) &&
                        readablePath(name + ".png") == copy + ".png";
    const std::string packaged = Files::fullPath(name + std::string(kLayout));
    if (copied || packaged.empty()) return copy;
    // Drops the extension, so the caller can append either one, just as with the writable path.
    return packaged.substr(0, packaged.size() - kLayout.size());
}

void TXBundleManager::checkAndCopyFile(const std::string& name) {
    const std::string target = Files::writablePath(name);
    if (Files::exists(target)) return;
    // A failed write is not reported; readablePath then finds no copy and returns the packaged
    // file.
    if (const std::optional<Bytes> packaged = Files::read(name)) Files::write(target, *packaged);
}

}  // namespace torvixer
