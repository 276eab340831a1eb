/*
 * Builds the folder tree that a test runs in and makes small zip, picture and sound files in
 * memory for it. `createTestFolders` has to run first, as it sets the root that the package and
 * scratch paths start from. Encoders that can only write to a path go through a temporary scratch
 * file, which is read back and removed.
 */
#include "support/TestFiles.h"

#include <SDL.h>
#include <SDL_image.h>
#include <minizip/zip.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <stdexcept>

#include "engine/audio/Audio.h"
#include "engine/draw/Image.h"
#include "engine/io/Files.h"

namespace torvixer {
namespace {

// Set by `createTestFolders`, without a slash at its end.
std::string root;

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

void require(bool condition, const std::string& what) {
    if (!condition) throw std::runtime_error("cannot " + what);
}

std::string writeFile(const std::string& path, std::string_view content) {
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    require(Files::write(path, content), "write " + path);
    return path;
}

/// What `save` writes to the path it is given, for encoders that only write files.
template <class Save>
std::string savedBy(Save save) {
    // `mkstemp` replaces the X's in place, so `path` names the real file afterwards. Its
    // descriptor is closed at once, because the encoder opens the file by path.
    std::string path = scratchPath("encoded.XXXXXX");
    ::close(::mkstemp(path.data()));
    require(save(path.c_str()), "encode a file");
    const Bytes bytes = Files::read(path).value();
    Files::remove(path);
    return std::string(asText(bytes));
}

Bytes flatPixels(int width, int height, Color color, std::uint8_t alpha) {
    Bytes rgba;
    // The byte order red, green, blue, alpha is the one that `SDL_PIXELFORMAT_RGBA32` names on
    // every machine.
    for (int i = 0; i < width * height; ++i) rgba.insert(rgba.end(), {color.r, color.g, color.b, alpha});
    return rgba;
}

// The surface borrows the pixels without copying them, so `rgba` must outlive it and keep its
// size.
Surface surfaceOver(Bytes& rgba, int width, int height) {
    return {
        SDL_CreateRGBSurfaceWithFormatFrom(rgba.data(), width, height, 32, width * 4, SDL_PIXELFORMAT_RGBA32),
        SDL_FreeSurface};
}

std::string littleEndian(std::uint32_t value, int bytes) {
    std::string text;
    // The shift comes after the multiplication. 44100 is 0xAC44, so four bytes of it are 44 AC 00
    // 00.
    for (int i = 0; i < bytes; ++i) text += static_cast<char>(value >> 8 * i);
    return text;
}

}  // namespace

void createTestFolders() {
    root = std::filesystem::temp_directory_path() / "torvixer-test-XXXXXX";
    // `mkdtemp` writes the unique name into `root` itself.
    require(::mkdtemp(root.data()) != nullptr, "create " + root);
    require(Files::setWritableFolder(root + "/writable"), "create the writable folder");
    std::filesystem::create_directory(scratchPath());
    Files::setPackageFolders({root + "/package", contentFolder() + "package"});
}

void removeTestFolders() {
    std::error_code ignored;
    // The `error_code` overload reports a failed removal without throwing.
    std::filesystem::remove_all(root, ignored);
}

std::string contentFolder() {
    return CONTENT_DIR "/";
}

std::string scratchPath(const std::string& name) {
    return root + "/scratch/" + name;
}

void hideRealPackage() {
    Files::setPackageFolders({root + "/package"});
}

std::string writePackagedFile(const std::string& name, std::string_view content) {
    return writeFile(root + "/package/" + name, content);
}

std::string writeWritableFile(const std::string& name, std::string_view content) {
    return writeFile(Files::writablePath(name), content);
}

std::string readWritableFile(const std::string& name) {
    return std::string(asText(Files::read(Files::writablePath(name)).value_or(Bytes())));
}

std::string makeZip(const ZipEntries& entries) {
    return savedBy([&](const char* path) {
        zipFile archive = zipOpen(path, APPEND_STATUS_CREATE);
        for (const auto& [name, content] : entries) {
            zipOpenNewFileInZip(archive, name.c_str(), nullptr, nullptr, 0, nullptr, 0, nullptr, Z_DEFLATED,
                                Z_BEST_SPEED);
            zipWriteInFileInZip(archive, content.data(), content.size());
            zipCloseFileInZip(archive);
        }
        return zipClose(archive, nullptr) == ZIP_OK;
    });
}

std::string makePng(int width, int height, Color color, std::uint8_t alpha) {
    return std::string(asText(Image{width, height, flatPixels(width, height, color, alpha)}.encodePng()));
}

std::string makeJpeg(int width, int height, Color color) {
    Bytes pixels = flatPixels(width, height, color, 255);
    const Surface surface = surfaceOver(pixels, width, height);
    // JPEG is lossy, so even at quality 95 a decoded pixel may differ slightly from `color`.
    return savedBy([&](const char* path) { return IMG_SaveJPG(surface.get(), path, 95) == 0; });
}

std::string makeWav(float seconds, std::int16_t level) {
    constexpr int kRateHz = 44100;
    std::string samples;
    // Half a second gives 22,050 samples, or 44,100 bytes. A negative level keeps its two's
    // complement form: -1 becomes FF FF.
    for (int i = 0; i < static_cast<int>(seconds * kRateHz); ++i) samples += littleEndian(level, 2);
    // The fields in order: PCM format, one channel, sample rate, bytes per second (88,200), bytes
    // per sample frame, bits per sample.
    const std::string monoPcm16 = littleEndian(1, 2) + littleEndian(1, 2) + littleEndian(kRateHz, 4) +
                                  littleEndian(2 * kRateHz, 4) + littleEndian(2, 2) + littleEndian(16, 2);
    const auto chunk = [](const char* id, const std::string& body) {
        // The size counts the body alone, without the eight bytes of id and size. Two-byte samples
        // keep the data chunk even, so it needs no padding byte.
        return id + littleEndian(body.size(), 4) + body;
    };
    return chunk("RIFF", "WAVE" + chunk("fmt ", monoPcm16) + chunk("data", samples));
}

void openSilentSoundDevice() {
    // The override priority wins over an audio driver set in the environment. The hint has to be
    // in place before the device opens.
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
    require(Audio::open(), "open a sound device");
}

}  // namespace torvixer
