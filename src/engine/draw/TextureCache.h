#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <span>
#include <string>
#include <vector>

#include "engine/draw/Texture.h"
#include "engine/io/Bytes.h"

namespace torvixer {

/// The absolute path of the file to load for a picture, sheet or bitmap font: at content scale 2 its "-hd"
/// twin when there is one.
std::string pathForContentScale(const std::string& name);
/// The path of the ".png" that the sheet or bitmap font at `path` describes.
std::string picturePathFor(const std::string& path);

/// Textures by key, so that each picture is decoded once.
class TextureCache {
public:
    static TextureCache& shared();

    /// The texture under that key, or else the picture file of that name or path (at content scale 2 its
    /// "-hd" twin when there is one). Null, and nothing is cached, when there is no such picture.
    TexturePtr load(const std::string& name);
    /// Decodes what `load(name)` would on a worker thread while `work` runs on this one, and caches it once
    /// both are done, so that neither waits for the other. Nothing is cached when there is no such picture
    /// or when `work` throws; `work` runs all the same.
    void loadWhile(const std::string& name, const std::function<void()>& work);
    /// Null when the key is not cached.
    TexturePtr find(const std::string& key) const;
    /// Decodes `data`, the contents of `entry` in the zip file at `archivePath`, and caches it under `key`.
    /// After a lost context it is read from there again. Null when it does not decode.
    TexturePtr addFromArchive(const std::string& key, std::span<const std::uint8_t> data,
                              const std::string& archivePath, const std::string& entry);

    /// The contents of an entry of a zip file, to be cached under `key`.
    struct ArchivePicture {
        std::string key;
        Bytes data;
        std::string entry;
    };
    /// Does what `addFromArchive` does with each picture in turn, but decodes them on worker threads.
    void addAllFromArchive(const std::vector<ArchivePicture>& pictures, const std::string& archivePath);

    /// Drops the textures that only the cache holds.
    void purgeUnused();
    /// A summary line and a line for each texture.
    std::string describe() const;

    /// The format of pictures loaded from now on.
    PixelFormat defaultFormat() const { return defaultFormat_; }
    void setDefaultFormat(PixelFormat format) { defaultFormat_ = format; }

private:
    TexturePtr add(const std::string& key, std::optional<Image> image, Texture::Source source);

    /// A file's key is its absolute path, so it never stands in the way of an archive's bare key.
    std::map<std::string, TexturePtr> textures_;
    PixelFormat defaultFormat_ = PixelFormat::RGBA8888;
};

}  // namespace torvixer
