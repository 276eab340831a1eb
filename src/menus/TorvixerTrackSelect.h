#pragma once

#include "core/state/LevelUtil.h"
#include "core/ui/AbstractScene.h"
#include "menus/FlagStrip.h"

namespace torvixer {

/// Where the player picks a location and one of its three tracks, and races, practises or looks at the best
/// laps there. A location that is not installed offers its download instead. In the challenge the same screen
/// picks the track of the round.
class TorvixerTrackSelect : public AbstractScene {
public:
    bool init() override;
    void update(float dt) override;
    void onMenuItemPressed(MenuItem& item) override;

protected:
    Sprite* createSpriteWithDictionary(const PropertyList& element, bool addToContainer) override;
    void updateKeys() override;
    void keyAdvancePressed() override;

private:
    void openOnCurrentTrack();
    void addTexts();
    void createSpinningKart();
    void offerGift();

    void refreshLocation();
    void addTrackPicture(int track);
    void addBadge(int track);
    void selectTrack(const std::string& name);
    void selectTrackByIndex(int track);
    std::string trackId(int track) const;

    void gotoRace();
    void gotoPractice();
    void gotoBestLaps();
    void gotoDownload();
    void doLoadingScene();
    void doTorvixerLeaderboardBestLap();

    static inline int rememberedFlag = 0;
    FlagStrip flags{*this, FlagStrip::Pictures::Frugal, rememberedFlag, [this] { refreshLocation(); }};

    /// The screen's own copy: the next screen may change the game's while this one still shows.
    std::string location = LevelUtil::CURRENT_LOCATION;
    bool installed = false;
    int selectedTrack = 1;
    /// The pictures and badges of the three tracks.
    std::vector<Node*> trackDecorations;
    int frames = 0;
};

}  // namespace torvixer
