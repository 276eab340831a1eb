#pragma once

#include <memory>
#include <optional>
#include <string>

#include "core/data/Http.h"
#include "core/data/NumberUtil.h"
#include "engine/io/Bytes.h"

namespace torvixer {

class PropertyList;

/// Downloads, files and the level dictionaries.
class FileUtil {
public:
    /// A blocking GET, on any thread. Nothing unless a whole, non-empty reply arrived with a status below
    /// 400. Slow but steady is fine; a server that stays below `Http::kSlowestFileRate` for
    /// `Http::kSlowFileSeconds` is given up, and so is one that grows past `maxBytes`.
    static std::optional<Bytes> getFileDataFromURL(const std::string& url,
                                                   std::size_t maxBytes = Http::kLargestFileBytes);
    /// The same for a file of the content server, past any cache on the way. `folder` ends in "/".
    static std::optional<Bytes> getContentFile(const std::string& folder, const std::string& file,
                                               const std::string& stamp = NumberUtil::generateTimeString());
    /// 0 for a missing file.
    static std::size_t getSizeOfFile(const std::string& path);
    /// A failed write leaves the old file.
    static bool writeFileDataToDisk(const std::string& path, const Bytes& data);

    /// The track's level, from its location's archive in the writable folder; null when it is missing or
    /// damaged. The last one read is kept until its archive changes. For the GL thread.
    static std::shared_ptr<const PropertyList> getDictionaryForLevel(const std::string& trackId);
    /// The name of the level's tile archive. Empty unless it is that of a file directly in the writable
    /// folder, since levels are downloaded.
    static std::string getArtworkName(const PropertyList& level);

    /// Drops the textures that nothing uses, so that they are not loaded into a new graphics context.
    static void onAndroidResume();
};

}  // namespace torvixer
