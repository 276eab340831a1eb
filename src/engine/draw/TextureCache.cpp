#include "engine/draw/TextureCache.h"

#include <fmt/core.h>

#include "engine/io/Files.h"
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

}  // namespace

std::string pathForContentScale(const std::string& name) {
    const std::string twin = Files::withHdSuffix(name);
    return Files::fullPath(prefersHd() && Files::exists(twin) ? twin : name);
}

std::string picturePathFor(const std::string& path) {
    return path.substr(0, path.rfind('.')) + ".png";
}

TextureCache& TextureCache::shared() {
    static TextureCache instance;
    return instance;
}

TexturePtr TextureCache::load(const std::string& name) {
    const std::string key = prefersHd() ? Files::withoutHdSuffix(name) : name;
    if (TexturePtr texture = find(key)) return texture;
    const std::string path = pathForContentScale(name);
    if (TexturePtr texture = find(path)) return texture;
    const auto source = [path] { return decode(Files::read(path)); };
    return add(path, source(), source);
}

TexturePtr TextureCache::find(const std::string& key) const {
    const auto found = textures_.find(key);
    return found == textures_.end() ? nullptr : found->second;
}

TexturePtr TextureCache::addFromArchive(const std::string& key, std::span<const std::uint8_t> data,
                                        const std::string& archivePath, const std::string& entry) {
    if (TexturePtr texture = find(key)) return texture;
    return add(key, Image::decode(data),
               [archivePath, entry] { return decode(ZipReader::readEntry(archivePath, entry)); });
}

TexturePtr TextureCache::add(const std::string& key, std::optional<Image> image, Texture::Source source) {
    if (!image) return nullptr;
    return textures_[key] = std::make_shared<Texture>(std::move(*image), defaultFormat_, std::move(source));
}

void TextureCache::purgeUnused() {
    std::erase_if(textures_, [](const auto& entry) { return entry.second.use_count() == 1; });
}

std::string TextureCache::describe() const {
    std::string lines;
    float totalKiB = 0;
    for (const auto& [key, texture] : textures_) {
        const Size size = texture->pixelSize();
        const int bitsPerPixel = texture->format() == PixelFormat::RGB565 ? 16 : 32;
        const float kiB = size.width * size.height * static_cast<float>(bitsPerPixel) / 8 / 1024;
        lines += fmt::format("\"{}\": {} x {}, {} bits, {:.0f} KiB, {} users\n", key, size.width, size.height,
                             bitsPerPixel, kiB, texture.use_count() - 1);
        totalKiB += kiB;
    }
    return fmt::format("{} textures, {:.0f} KiB\n{}", textures_.size(), totalKiB, lines);
}

}  // namespace torvixer
