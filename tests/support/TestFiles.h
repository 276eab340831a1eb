#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/io/Bytes.h"
#include "engine/scene/Geometry.h"

/// Every test starts with an empty writable folder, and with an empty folder of its own in front of the
/// real app package. These helpers fill them. File contents travel as strings, to be easy to compare.
namespace torvixer {

/// Makes the running test's folders and points the engine at them; `removeTestFolders` deletes them.
void createTestFolders();
void removeTestFolders();

/// The content builder's output, with "package/" and "server/" in it; ends in '/'.
std::string contentFolder();
/// An absolute path in a folder that belongs to the test and is unknown to the game.
std::string scratchPath(const std::string& name = {});
/// Hides the real app package, so that only the test's own packaged files exist.
void hideRealPackage();

/// Each answers the file's absolute path.
std::string writePackagedFile(const std::string& name, std::string_view content);
std::string writeWritableFile(const std::string& name, std::string_view content);
/// Empty when the file is missing.
std::string readWritableFile(const std::string& name);

/// Names and contents, in archive order.
using ZipEntries = std::vector<std::pair<std::string, std::string>>;
std::string makeZip(const ZipEntries& entries);

/// Pictures of one colour; sizes are pixels.
std::string makePng(int width, int height, Color color = kWhite, std::uint8_t alpha = 255);
std::string makeJpeg(int width, int height, Color color = kWhite);
/// A sound file that holds one sample value throughout.
std::string makeWav(float seconds, std::int16_t level = 8000);

/// Opens a sound device that plays to nowhere, so that effects really start and get ids.
void openSilentSoundDevice();

}  // namespace torvixer
