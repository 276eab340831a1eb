#pragma once

#include "core/ui/AbstractScene.h"

namespace torvixer {

/// Fetches a track's level data, sprite sheet and artwork afresh, one part per frame, and says how much each
/// brought. Unlike the player's download it checks no sizes and leaves the player record alone.
class DownloadTestBed : public AbstractScene {
public:
    /// Values of LevelUtil::SYNC_MODE. All but the first fetch everything.
    static constexpr int kSyncDataOnly = 1;
    static constexpr int kSyncGraphics = 3;
    static constexpr int kSyncSpriteSheets = 4;

    bool init() override;
    void update(float dt) override;
    void onMenuItemPressed(MenuItem& item) override;

    /// Fetches the next of the loose tiles of "TrackUK1". No sync includes them.
    void downloadAndSave();

protected:
    void universallyPosition() override { fitToWindowHeight(*this, kSmallDesignSize); }

private:
    struct Sync {
        int step = 0;
        bool done = false;
        int tilesFetched = 0;
        std::size_t dataBytes = 0;
        std::size_t sheetBytes = 0;
        std::size_t artBytes = 0;
        /// Empty until the level data gives it.
        std::string artworkName;
    };

    void addTrackButtons();
    void reset();
    void begin();
    void downloadAndSavePlist();
    void downloadAndSaveSpriteSheet();
    void downloadAndSaveZip();
    std::string statusText() const;

    Label* statusLabel = nullptr;
    Menu* trackMenu = nullptr;
    std::string selectedTrack;
    Sync sync;
};

}  // namespace torvixer
