#pragma once

#include <array>
#include <string>

#include "core/ui/AbstractScene.h"

namespace torvixer {

/// Fetches the content of `LevelUtil::CURRENT_LOCATION` into the writable folder, one blocking transfer per
/// frame with a frame between them for the bar to be drawn. The location counts as installed only when every
/// file arrived and was saved. Either way the screen then returns to the one that opened it.
class TrackDownload : public AbstractScene {
public:
    bool init() override;
    void update(float dt) override;

protected:
    void appeared() override;
    void leaving() override;

private:
    /// What a file must weigh to be believed, in bytes.
    struct SizeRule {
        std::size_t minimum = 0;
        /// A shorter reply is not even written.
        std::size_t writtenFrom = 1;
    };

    void showProgress();
    /// False when the download has failed.
    bool work(int workStep);
    void recordSuccess();
    void depart();

    bool downloadAndSaveMenuImage();
    bool downloadAndSaveData();
    bool downloadAndSaveSpriteSheet(const char* extension, SizeRule size);
    bool downloadAndSaveArt(int track);
    bool downloadAndSaveTrackImage(int track);
    bool downloadAndSaveMusic();
    static bool downloadAndSave(const std::string& serverFolder, const std::string& file, SizeRule size);

    void addLargeBackground();

    std::string location;
    /// Empty for a track whose level names no usable archive.
    std::array<std::string, 3> artworkNames;
    int step = 0;
    bool restFrame = false;
    Sprite* largeBackground = nullptr;
};

}  // namespace torvixer
