#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/io/ZipReader.h"

namespace torvixer {

class Node;

/// Brings what the next race needs into the caches, in pieces small enough for a frame. Every file that is
/// missing or unusable ends in the same state, and the later pieces still run.
class RaceLoader {
public:
    /// Drops the sheets, bitmap fonts and textures that nothing on screen uses.
    static void purgeCaches();

    static void preloadSounds();
    void initPlist();
    void initMusic();
    void initSpritesheet();
    void initZip();
    /// Takes one entry of the artwork archive; the call after the last one finishes. A small copy of each
    /// tile goes into `tileLayer`, where it keeps the texture from being purged.
    void addNextFromZip(Node& tileLayer);

    /// All tiles are read, or a file is missing.
    bool isReady() const { return finished || missing; }
    bool isMissing() const { return missing; }
    /// The names of the files that could not be used, as the writable folder knows them.
    const std::vector<std::string>& unusableFiles() const { return unusable; }
    /// Decoded here or found in the cache.
    int tileCount() const { return tiles; }

private:
    void addTile(std::size_t index, Node& tileLayer);
    void markUnusable(std::string name);

    std::string artworkName;
    std::string zipPath;
    std::unique_ptr<ZipReader> zip;
    std::size_t tileIndex = 0;
    int tiles = 0;
    bool imageKindKnown = false;
    bool finished = false;
    bool missing = false;
    std::vector<std::string> unusable;
};

}  // namespace torvixer
