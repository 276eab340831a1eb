#include "core/ui/MenuPackage.h"

#include <vector>

#include "engine/draw/TextureCache.h"
#include "engine/io/Files.h"
#include "engine/io/ZipReader.h"
#include "engine/scene/Director.h"

namespace torvixer {
namespace {

constexpr std::string_view kHdMarker = "-hd";

enum class Pass { HighResolution, Plain };

bool contains(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

std::string fileNameOf(const ZipReader::Entry& entry) {
    return entry.name.substr(entry.name.rfind('/') + 1);
}

bool isLayout(const ZipReader::Entry& entry) {
    return contains(fileNameOf(entry), "plist");
}

std::string removeHDSuffix(std::string name) {
    if (const std::size_t at = name.rfind(kHdMarker); at != std::string::npos)
        name.erase(at, kHdMarker.size());
    return name;
}

/// Brings the writable copy up to date and answers the path to read.
std::string migrateFile(const std::string& packageName) {
    std::string copy = Files::writablePath(packageName);
    const std::optional<Bytes> packaged = Files::read(packageName);
    if (!packaged || Files::read(copy) == packaged || Files::write(copy, *packaged)) return copy;
    return Files::fullPath(packageName);
}

std::optional<PropertyList> readLayout(ZipReader& archive) {
    for (std::size_t i = 0; i < archive.entries().size(); ++i) {
        if (!isLayout(archive.entries()[i]) || archive.entries()[i].size == 0) continue;
        const std::optional<Bytes> xml = archive.readAt(i);
        return xml ? PropertyList::parse(*xml) : std::nullopt;
    }
    return std::nullopt;
}

bool shouldUseFile(const ZipReader::Entry& entry, Pass pass) {
    if (isLayout(entry) || entry.size == 0) return false;
    return contains(fileNameOf(entry), kHdMarker) == (pass == Pass::HighResolution);
}

/// Answers the keys of the pass's pictures that are in the cache afterwards.
std::set<std::string> loadPictures(ZipReader& archive, const std::string& zipPath, Pass pass) {
    TextureCache& cache = TextureCache::shared();
    std::set<std::string> keys;
    std::vector<TextureCache::ArchivePicture> pictures;
    for (std::size_t i = 0; i < archive.entries().size(); ++i) {
        const ZipReader::Entry& entry = archive.entries()[i];
        if (!shouldUseFile(entry, pass)) continue;
        std::string key = removeHDSuffix(fileNameOf(entry));
        if (!cache.find(key)) pictures.push_back({key, archive.readAt(i).value_or(Bytes{}), entry.name});
        keys.insert(std::move(key));
    }
    cache.addAllFromArchive(pictures, zipPath);
    std::erase_if(keys, [&](const std::string& key) { return !cache.find(key); });
    return keys;
}

std::optional<MenuPackage> doSearchZip(const std::string& zipPath) {
    const std::unique_ptr<ZipReader> archive = ZipReader::open(zipPath);
    std::optional<PropertyList> layout = archive ? readLayout(*archive) : std::nullopt;
    if (!layout) return std::nullopt;

    MenuPackage package{std::move(*layout)};
    TextureCache::shared().setDefaultFormat(PixelFormat::RGBA8888);
    if (Director::shared().contentScale() > 1) {
        package.hdImageKeys = loadPictures(*archive, zipPath, Pass::HighResolution);
    }
    loadPictures(*archive, zipPath, Pass::Plain);
    return package;
}

}  // namespace

std::optional<MenuPackage> MenuPackage::load(const std::string& zipName) {
    return doSearchZip(zipName.starts_with('/') ? zipName : migrateFile(zipName));
}

}  // namespace torvixer
