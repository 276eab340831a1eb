/*
 * Turns picture files and zip entries into textures and keeps them in one map, so that a second
 * request for a key gets the texture already made. A lookup comes before decoding, and a picture
 * that does not decode leaves no entry, so the next request tries again. Each texture gets a
 * source that reads the same file or entry once more after a lost context. Workers decode, but the
 * map is read and written on the calling thread, without a lock.
 */
#include "engine/draw/TextureCache.h"

#include <fmt/core.h>

#include <algorithm>
#include <condition_variable>
#include <exception>
#include <functional>
#include <mutex>
#include <string_view>

#include "engine/io/Files.h"
#include "engine/io/Workers.h"
#include "engine/io/ZipReader.h"
#include "engine/scene/Director.h"

namespace torvixer {
namespace {

bool prefersHd() {
    return Director::shared().contentScale() > 1;
}

std::optional<Image> decode(const std::optional<Bytes>& data) {
    return data ? Image::decode(*data) : std::nullopt;
}

/// At content scale 2 a picture's key is its name without "-hd".
std::string keyOf(const std::string& name) {
    return prefersHd() ? Files::withoutHdSuffix(name) : name;
}

// The path is copied into the closure, which the texture keeps for later reloads.
Texture::Source fileSource(const std::string& path) {
    return [path] { return decode(Files::read(path)); };
}

Texture::Source archiveSource(const std::string& archivePath, const std::string& entry) {
    return [archivePath, entry] { return decode(ZipReader::readEntry(archivePath, entry)); };
}

}  // namespace

std::string pathForContentScale(const std::string& name) {
    const std::string twin = Files::withHdSuffix(name);
    return Files::fullPath(prefersHd() && Files::exists(twin) ? twin : name);
}

// Cuts at the last dot: "cars.plist" becomes "cars.png". Without a dot `rfind` gives `npos`, so
// the whole path stays and gains the ending.
std::string picturePathFor(const std::string& path) {
    return path.substr(0, path.rfind('.')) + ".png";
}

TextureCache& TextureCache::shared() {
    static TextureCache instance;
    return instance;
}

TexturePtr TextureCache::load(const std::string& name) {
    // The bare key comes before the path, so a picture cached from an archive wins over a file of
    // the same name.
    if (TexturePtr texture = find(keyOf(name))) return texture;
    const std::string path = pathForContentScale(name);
    if (TexturePtr texture = find(path)) return texture;
    const Texture::Source source = fileSource(path);
    return add(path, source(), source);
}

void TextureCache::loadWhile(const std::string& name, const std::function<void()>& work) {
    const std::string path = pathForContentScale(name);
    if (find(keyOf(name)) || find(path)) return work();

    struct Decoding {
        std::mutex mutex;
        std::condition_variable changed;
        bool done = false;
        TexturePtr texture;
    };
    const auto decoding = std::make_shared<Decoding>();
    const Texture::Source source = fileSource(path);
    // The format is copied here, so the worker does not read a member that `work` may change.
    const bool started = Workers::start([decoding, source, format = defaultFormat_] {
        TexturePtr texture;
        try {
            if (std::optional<Image> image = source())
                texture = std::make_shared<Texture>(std::move(*image), format, source);
        } catch (const std::exception&) {
            // Out of memory, say: the picture is left for `load` to try again.
        }
        const std::scoped_lock lock(decoding->mutex);
        decoding->texture = std::move(texture);
        // Set after a failed decode too; otherwise the wait below would never end.
        decoding->done = true;
        decoding->changed.notify_all();
    });
    // Should `work` throw, the worker finishes on its own and its texture goes with `decoding`.
    work();
    std::unique_lock lock(decoding->mutex);
    // When no worker started, `done` stays false, and the first half of the test ends the wait at
    // once.
    decoding->changed.wait(lock, [&] { return !started || decoding->done; });
    // `work` may have loaded this picture itself. Its texture then stays, so that its holders and
    // later callers share one.
    if (decoding->texture && !find(path)) textures_[path] = std::move(decoding->texture);
}

TexturePtr TextureCache::find(const std::string& key) const {
    const auto found = textures_.find(key);
    return found == textures_.end() ? nullptr : found->second;
}

TexturePtr TextureCache::addFromArchive(const std::string& key, std::span<const std::uint8_t> data,
                                        const std::string& archivePath, const std::string& entry) {
    if (TexturePtr texture = find(key)) return texture;
    return add(key, Image::decode(data), archiveSource(archivePath, entry));
}

void TextureCache::addAllFromArchive(const std::vector<ArchivePicture>& pictures,
                                     const std::string& archivePath) {
    // The pictures of each key that is not cached yet, in their order: the first that decodes is kept.
    std::vector<std::vector<const ArchivePicture*>> candidates;
    // The views point into `pictures`, which outlives them. The numbers are places in `candidates`
    // before the sort below, so they must not be used after it.
    std::map<std::string_view, std::size_t> candidatesOfKey;
    for (const ArchivePicture& picture : pictures) {
        if (find(picture.key)) continue;
        const auto [place, isNew] = candidatesOfKey.try_emplace(picture.key, candidates.size());
        if (isNew) candidates.emplace_back();
        candidates[place->second].push_back(&picture);
    }
    // The largest go first, so that none of them is left to the end.
    std::ranges::stable_sort(candidates, std::greater{},
                             [](const auto& ofKey) { return ofKey.front()->data.size(); });

    // A texture touches no graphics context before it is first drawn, so workers can make it; only this
    // thread caches it.
    std::vector<TexturePtr> made(candidates.size());
    const PixelFormat format = defaultFormat_;
    // Each call writes its own element of `made`, so they need no lock. The loop after this one
    // relies on all calls having finished.
    Workers::forEach(candidates.size(), [&](std::size_t key) {
        for (const ArchivePicture* picture : candidates[key]) {
            std::optional<Image> image = Image::decode(picture->data);
            if (!image) continue;
            // The source names the entry that decoded, which need not be the first of its key, so
            // a reload reads the same picture.
            made[key] = std::make_shared<Texture>(std::move(*image), format,
                                                  archiveSource(archivePath, picture->entry));
            return;
        }
    });
    for (std::size_t key = 0; key < candidates.size(); ++key) {
        if (made[key]) textures_[candidates[key].front()->key] = std::move(made[key]);
    }
}

TexturePtr TextureCache::add(const std::string& key, std::optional<Image> image, Texture::Source source) {
    if (!image) return nullptr;
    return textures_[key] = std::make_shared<Texture>(std::move(*image), defaultFormat_, std::move(source));
}

void TextureCache::purgeUnused() {
    // One owner is the map itself; a texture in use elsewhere has at least two.
    std::erase_if(textures_, [](const auto& entry) { return entry.second.use_count() == 1; });
}

std::string TextureCache::describe() const {
    std::string lines;
    float totalKiB = 0;
    for (const auto& [key, texture] : textures_) {
        const Size size = texture->pixelSize();
        const int bitsPerPixel = texture->format() == PixelFormat::RGB565 ? 16 : 32;
        // For example, 512 x 512 at 16 bits is 262144 * 16 / 8 / 1024 = 512 KiB.
        const float kiB = size.width * size.height * static_cast<float>(bitsPerPixel) / 8 / 1024;
        lines += fmt::format("\"{}\": {} x {}, {} bits, {:.0f} KiB, {} users\n", key, size.width, size.height,
                             bitsPerPixel, kiB, texture.use_count() - 1);
        totalKiB += kiB;
    }
    return fmt::format("{} textures, {:.0f} KiB\n{}", textures_.size(), totalKiB, lines);
}

}  // namespace torvixer
