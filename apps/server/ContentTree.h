#pragma once

#include <optional>
#include <set>
#include <string>

#include "engine/io/Bytes.h"
#include "server/Messages.h"

namespace torvixer::server {

/// The files that the server hands out. No request reaches a file outside the tree, not even by a link.
class ContentTree {
public:
    explicit ContentTree(const std::string& folder);

    /// Refuses a path that names no file of the tree.
    Reply file(const Path& path) const;
    /// The pack for `language`, or else the English one, with `suffix` if there is such a twin. The reply
    /// is empty unless that pack is newer than `installedStamp`.
    Reply languagePack(const std::string& language, const std::string& suffix,
                       const std::string& installedStamp) const;
    /// The codes of "codes.txt" beside the tree, in upper case. "#" begins a comment.
    std::set<std::string> prizeCodes() const;

private:
    std::optional<Bytes> read(const Path& path) const;

    /// Absolute, free of links, and without a "/" at its end.
    std::string root;
};

}  // namespace torvixer::server
