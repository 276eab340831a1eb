/*
 * Fetches content over HTTP, writes files and serves level dictionaries out of zipped archives.
 * Downloads all pass through one blocking GET, while a level is read from disk and then kept in a
 * single static cache slot, checked against the archive's file stamp on each call.
 */
#include "core/data/FileUtil.h"

#include <sys/stat.h>

#include <tuple>

#include "core/data/Http.h"
#include "core/state/LevelUtil.h"
#include "core/state/TXBundleManager.h"
#include "core/state/TrackInfo.h"
#include "engine/draw/TextureCache.h"
#include "engine/io/Files.h"
#include "engine/io/PropertyList.h"
#include "engine/io/ZipReader.h"

namespace torvixer {
namespace {

constexpr int kConnectTimeoutSeconds = 5;

/// Differs after the file was replaced or removed, whoever did it.
using FileStamp = std::tuple<ino_t, off_t, time_t, long>;

// A file that cannot be examined gets the all-zero stamp. Inode and nanoseconds tell apart two
// files of equal size written within the same second.
FileStamp stampOf(const std::string& path) {
    struct stat status {};
    if (::stat(path.c_str(), &status) != 0) return {};
    return {status.st_ino, status.st_size, status.st_mtim.tv_sec, status.st_mtim.tv_nsec};
}

struct CachedLevel {
    std::string trackId;
    FileStamp archiveStamp;
    std::shared_ptr<const PropertyList> dictionary;
};

}  // namespace

std::optional<Bytes> FileUtil::getFileDataFromURL(const std::string& url, std::size_t maxBytes) {
    std::optional<Http::Reply> reply = Http::transfer({.url = url,
                                                       .userAgent = "Mozilla/5.0",
                                                       .connectTimeoutSeconds = kConnectTimeoutSeconds,
                                                       .slowestRate = Http::kSlowestFileRate,
                                                       .slowSeconds = Http::kSlowFileSeconds,
                                                       .maxReplyBytes = maxBytes});
    if (!reply || reply->isError() || reply->body.empty()) return std::nullopt;
    return std::move(reply->body);
}

std::optional<Bytes> FileUtil::getContentFile(const std::string& folder, const std::string& file,
                                              const std::string& stamp) {
    // Only the file name is escaped, since the folder's slashes must survive: "a b.zip" becomes
    // "a%20b.zip". A new stamp makes a new address, which a cache has not seen before.
    return getFileDataFromURL(LevelUtil::LOCAL_URL + folder + Http::escape(file) + "?s=" + stamp);
}

std::size_t FileUtil::getSizeOfFile(const std::string& path) {
    return Files::size(path);
}

bool FileUtil::writeFileDataToDisk(const std::string& path, const Bytes& data) {
    return Files::write(path, data);
}

std::shared_ptr<const PropertyList> FileUtil::getDictionaryForLevel(const std::string& trackId) {
    // One slot without a lock, which is why the callers must stay on one thread.
    static CachedLevel cached;
    const std::string archive = TXBundleManager::readablePath(TrackInfo::locationOf(trackId) + ".zip");
    // Taken before the archive is read. If the file is replaced in between, the older stamp is
    // stored with the level, and the next call reads again.
    const FileStamp stamp = stampOf(archive);
    if (trackId == cached.trackId && stamp == cached.archiveStamp) return cached.dictionary;

    const std::optional<Bytes> entry = ZipReader::readEntry(archive, trackId + ".plist");
    std::optional<PropertyList> level = entry ? PropertyList::parse(*entry) : std::nullopt;
    // A failed read leaves the slot as it was, so the level read before it stays cached.
    if (!level) return nullptr;
    // Callers that still hold the previous level keep it alive through their own pointer.
    cached = {trackId, stamp, std::make_shared<const PropertyList>(std::move(*level))};
    return cached.dictionary;
}

std::string FileUtil::getArtworkName(const PropertyList& level) {
    const std::string& name = level["artwork_name"].text();
    // "tiles.zip" passes; "../tiles.zip" and "art/tiles.zip" do not. Two dots in a row are refused
    // anywhere, so "a..b.zip" reads as empty too.
    const bool isPlain =
        name.find_first_of("/\\") == std::string::npos && name.find("..") == std::string::npos;
    return isPlain ? name : "";
}

void FileUtil::onAndroidResume() {
    TextureCache::shared().purgeUnused();
}

}  // namespace torvixer
