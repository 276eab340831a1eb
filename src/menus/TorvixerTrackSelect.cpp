/*
 * Lets the player choose a location on the flag strip and one of its tracks, and opens the screen
 * for what is to be done there. The strip's callback is refreshLocation, which rebuilds what
 * depends on the location: its name, the enabled buttons, the pictures and the badges. Buttons and
 * the advance key end in the same goto methods; those that need a track write it to
 * LevelUtil::CURRENT_TRACK before the scene changes. The update of each frame drives the strip and
 * also handles the gift popup and its outcome.
 */
#include "menus/TorvixerTrackSelect.h"

#include <fmt/core.h>

#include <utility>

#include "core/state/TXBundleManager.h"
#include "core/state/TXUserData.h"
#include "core/state/TrackInfo.h"
#include "engine/io/PropertyList.h"
#include "engine/scene/Director.h"
#include "menus/CareerViews.h"
#include "menus/SpinningKart.h"
#include "menus/TorvixerBonusPopup.h"
#include "menus/TorvixerChooseControls.h"
#include "menus/TorvixerKartSelect.h"
#include "menus/TorvixerKartSelectColor.h"
#include "menus/TorvixerModeSelect.h"
#include "screens/TorvixerLeaderboardBestLap.h"
#include "services/TXUserManager.h"
#include "services/TrackDownload.h"

namespace torvixer {
namespace {

constexpr int kTracks = 3;
constexpr std::array<Point, kTracks> kPicturePositions = {{{510, 298}, {606, 298}, {700, 298}}};
// Badge and picture positions belong together by index: each badge lies 24 to 26 points along x
// and 28 along y from its picture.
constexpr std::array<Point, kTracks> kBadgePositions = {{{534, 326}, {630, 326}, {726, 326}}};
constexpr float kPictureScale = 0.6f;
constexpr Point kKartPosition{103.49999f, 360};
constexpr float kKartScale = 1.1f;

constexpr float kFrameSeconds = 1.f / 60;
constexpr int kGiftFrame = 15;

bool isChallenge() {
    return LevelUtil::GAME_MODE == GAME_MODE_CHALLENGE;
}

std::string trackButton(int track) {
    return fmt::format("track{}_btn", track);
}

}  // namespace

bool TorvixerTrackSelect::init() {
    if (!AbstractScene::init()) return true;
    // This has to come before track_select.zip is loaded, because createSpinningKart runs during
    // that load and looks up the variant for this type.
    AbstractKartSprite::TYPE = LevelUtil::KART_TYPE;
    flags.addBackgroundLayer();
    useZippedMenu(isChallenge() ? "background_basic.zip" : "background.zip");
    onAfterBackgroundAdded();
    TextItem::setDefaultFont("HelveticaNeue", 20);
    useZippedMenu("track_select.zip");
    addDevTools();
    openOnCurrentTrack();
    addTexts();
    // The badge sprites of the layout are only models: addBadge copies their texture and scale for
    // the tracks, so they stay hidden themselves.
    setVisible({"badge1", "badge2", "badge3", "badge4", "badge5", "badge6", "lock"}, false);
    setVisible({"practice_txt", "practice_btn", "bestLaps_txt", "bestLaps_btn"}, !isChallenge());
    useZippedMenu("black_frame.zip");
    updateEveryFrame();
    return true;
}

void TorvixerTrackSelect::openOnCurrentTrack() {
    flags.arrange();
    flags.selectFlag("flag_" + location);
    // The track number follows the location in the id, so with a location of two characters the
    // third one is the digit: '3' - '0' gives 3. A shorter id leaves the selection as it is.
    if (LevelUtil::CURRENT_TRACK.size() > 2) selectTrackByIndex(LevelUtil::CURRENT_TRACK[2] - '0');
    // The two direct updates around the jump bring the strip into place before the first frame.
    // They also count in frames, so the gift is considered on the thirteenth update after init.
    update(kFrameSeconds);
    flags.jumpToSelection();
    update(kFrameSeconds);
}

void TorvixerTrackSelect::addTexts() {
    setKartClassText("kartAndLeague_txt", AbstractKartSprite::TYPE);
    applyTranslation("btitle_txt", "menu.track_select.title_txt");
    translate("menu.track_select.",
              {"practice_txt", "race_txt", "bestLaps_txt", "download_txt", "free_txt", "upgradeKart_txt"});
}

// Hooks into the loading of the layout, so that the spinning kart is made just before the
// download_bg it belongs to.
Sprite* TorvixerTrackSelect::createSpriteWithDictionary(const PropertyList& element, bool addToContainer) {
    if (element["name"].text() == "download_bg") createSpinningKart();
    return AbstractScene::createSpriteWithDictionary(element, addToContainer);
}

void TorvixerTrackSelect::createSpinningKart() {
    AbstractKartSprite::VARIANT = TXUserData::sharedUserData()->getKartVariant(AbstractKartSprite::TYPE);
    SpinningKart::renew(nullptr, *this, kKartPosition, kKartScale);
}

// Time is ignored and calls are counted. The equality lets the gift be offered once per scene, and
// the else keeps the popup and the change to the colour screen out of the same update. The
// exchange clears the player's wish, so that it opens that screen only once.
void TorvixerTrackSelect::update(float /*dt*/) {
    flags.update();
    if (++frames == kGiftFrame) {
        offerGift();
    } else if (std::exchange(TorvixerBonusPopup::USER_WANTS_TO_CHOOSE_KART, false)) {
        replaceScene(makeScene<TorvixerKartSelectColor>());
    }
}

void TorvixerTrackSelect::offerGift() {
    TXUserManager* record = TXUserManager::sharedManager();
    if (!record->eligibleForGift(2)) return;
    // Raises a count of 0 to 1 and leaves a higher one alone.
    if (record->getGiftCount() < 1) record->setGiftCount(1);
    TorvixerBonusPopup::VARIANT = TorvixerBonusPopup::kSecondGiftVariant;
    Director::shared().push(makeScene<TorvixerBonusPopup>());
}

void TorvixerTrackSelect::refreshLocation() {
    location = LevelUtil::CURRENT_LOCATION;
    installed = LevelUtil::hasLocation(location);
    setText("countryTrack_txt", toUpperCase(getText("location.shortname." + TrackInfo::shownCode(location))));
    setVisible({"download_btn", "download_txt", "free_txt", "download_bg"}, !installed);
    for (const char* name : {"race_btn", "practice_btn", "bestLaps_btn", "upgradeKart_btn"}) {
        setEnabled(name, installed);
    }
    // The exchange empties the list while the old nodes are removed, so no pointer to a removed
    // node stays behind and the new decorations start from an empty list.
    for (Node* decoration : std::exchange(trackDecorations, {})) decoration->removeFromParent();
    for (int track = 1; track <= kTracks; ++track) {
        // Clears the mark of the previous choice. For a location that is not installed, no track
        // is marked afterwards.
        setEnabled(trackButton(track), true);
        if (installed) addTrackPicture(track);
        if (installed && !isChallenge()) addBadge(track);
    }
    // This must follow the loop, which would otherwise enable the button of the chosen track
    // again.
    if (installed) selectTrackByIndex(1);
}

void TorvixerTrackSelect::addTrackPicture(int track) {
    const std::string file = trackId(track) + ".png";
    Sprite* picture =
        TXBundleManager::loadCopy(file, [&] { return addNew<Sprite>(TXBundleManager::readablePath(file)); });
    // Without a picture the track keeps its button and simply gets no decoration.
    if (!picture) return;
    picture->setName(fmt::format("track{}_picture", track));
    picture->setScale(kPictureScale * Director::shared().contentScale());
    picture->setPosition(kPicturePositions[track - 1]);
    trackDecorations.push_back(picture);
}

void TorvixerTrackSelect::addBadge(int track) {
    // The race name includes the kart type, so the badges show the places won with the current
    // kart. A second place on track 3 copies badge2 under the name track3_badge2; a place without
    // a model gets no badge.
    const std::string race = LevelUtil::getNameForRace(LevelUtil::KART_TYPE, trackId(track));
    const int place = TXUserManager::sharedManager()->getStatForRacePosition(race);
    const Sprite* model = getSpriteByName(fmt::format("badge{}", place));
    if (!model) return;
    Sprite* badge = addNew<Sprite>(model->texture());
    badge->setName(fmt::format("track{}_badge{}", track, place));
    badge->setScale(model->scale());
    badge->setPosition(kBadgePositions[track - 1]);
    trackDecorations.push_back(badge);
}

void TorvixerTrackSelect::selectTrack(const std::string& name) {
    for (int track = 1; track <= kTracks; ++track) {
        if (name == trackButton(track)) selectTrackByIndex(track);
    }
}

void TorvixerTrackSelect::selectTrackByIndex(int track) {
    // The arrow keys rely on this check: from track 3, up asks for 4 and nothing changes, so the
    // selection stops at the ends and does not wrap round.
    if (track < 1 || track > kTracks) return;
    selectedTrack = track;
    // The chosen track is the one whose button is disabled.
    for (int other = 1; other <= kTracks; ++other) setEnabled(trackButton(other), other != track);
}

std::string TorvixerTrackSelect::trackId(int track) const {
    return location + std::to_string(track);
}

void TorvixerTrackSelect::onMenuItemPressed(MenuItem& item) {
    const std::string& name = item.name();
    if (name == "back_btn") {
        replaceScene(makeScene<TorvixerModeSelect>());
    } else if (name.starts_with("track")) {
        selectTrack(name);
    } else if (name == "race_btn") {
        gotoRace();
    } else if (name == "practice_btn") {
        gotoPractice();
    } else if (name == "upgradeKart_btn") {
        replaceScene(makeScene<TorvixerKartSelect>());
    } else if (name == "download_btn") {
        gotoDownload();
    } else if (name == "bestLaps_btn") {
        gotoBestLaps();
    } else {
        flags.onPressed(name);
    }
    AbstractScene::onMenuItemPressed(item);
}

void TorvixerTrackSelect::updateKeys() {
    if (LevelUtil::takeKey(LevelUtil::BUTTON_LEFT_DOWN)) flags.moveSelection(-1);
    if (LevelUtil::takeKey(LevelUtil::BUTTON_RIGHT_DOWN)) flags.moveSelection(1);
    // The key is taken before installed is tested, so a press is used up even where no track can
    // be chosen.
    if (LevelUtil::takeKey(LevelUtil::BUTTON_UP_DOWN) && installed) selectTrackByIndex(selectedTrack + 1);
    if (LevelUtil::takeKey(LevelUtil::BUTTON_DOWN_DOWN) && installed) selectTrackByIndex(selectedTrack - 1);
    AbstractScene::updateKeys();
}

void TorvixerTrackSelect::keyAdvancePressed() {
    if (installed) {
        gotoRace();
    } else {
        gotoDownload();
    }
}

void TorvixerTrackSelect::gotoRace() {
    LevelUtil::CURRENT_TRACK = trackId(selectedTrack);
    // A practice may have left its own mode behind, so a normal race sets the career mode again.
    // The challenge keeps its mode, on which the later screens depend.
    if (!isChallenge()) LevelUtil::GAME_MODE = GAME_MODE_GLOBARRA;
    trackViewOfTrack("/race", "Race");
    doLoadingScene();
}

void TorvixerTrackSelect::gotoPractice() {
    LevelUtil::CURRENT_TRACK = trackId(selectedTrack);
    LevelUtil::GAME_MODE = GAME_MODE_PRACTICE;
    trackViewOfTrack("/practice", "Practice");
    doLoadingScene();
}

void TorvixerTrackSelect::gotoBestLaps() {
    LevelUtil::CURRENT_TRACK = trackId(selectedTrack);
    // The callback holds a bare pointer to this scene, which must still exist when the callback
    // runs.
    runBehindWait([this] { doTorvixerLeaderboardBestLap(); });
}

void TorvixerTrackSelect::gotoDownload() {
    trackViewOfLocation("/download", "Download");
    replaceScene(makeScene<TrackDownload>());
}

void TorvixerTrackSelect::doLoadingScene() {
    replaceScene(TorvixerChooseControls::sceneBeforeRace());
}

void TorvixerTrackSelect::doTorvixerLeaderboardBestLap() {
    replaceScene(makeScene<TorvixerLeaderboardBestLap>());
}

}  // namespace torvixer
