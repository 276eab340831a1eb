#pragma once

#include <optional>
#include <set>
#include <string>

#include "engine/io/PropertyList.h"

namespace torvixer {

/// What is left of a menu package once its pictures are in the texture cache. A picture's key is its file
/// name without folders and without "-hd". The first picture of a key wins, across all packages, and at
/// content scale 2 that is the "-hd" twin where there is one.
struct MenuPackage {
    /// The first entry with "plist" in its name.
    PropertyList layout;
    /// The keys that have a twin; empty at content scale 1.
    std::set<std::string> hdImageKeys;

    /// A packaged archive is read from its copy in the writable folder, an absolute path where it lies.
    /// Nothing when the archive or its layout is missing or damaged.
    static std::optional<MenuPackage> load(const std::string& zipName);
};

}  // namespace torvixer
