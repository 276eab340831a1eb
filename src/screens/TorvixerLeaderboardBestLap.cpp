/*
 * Fills three boards whose rows are numbered through from 1. Choosing a flag ends in showLocation,
 * which names the tracks and refreshes the boards; the period and range buttons set a member and
 * refresh them too. A refresh blanks the rows, starts all fetches and then collects the replies in
 * track order. The first refresh runs directly, later ones go through runBehindWait.
 */
#include "screens/TorvixerLeaderboardBestLap.h"

#include <fmt/core.h>

#include <utility>

#include "core/data/NumberUtil.h"
#include "core/state/LevelUtil.h"
#include "menus/TorvixerTrackSelect.h"
#include "screens/LapBoardFetch.h"
#include "screens/Leaderboard.h"
#include "screens/TableRow.h"
#include "services/TXFacebookManager.h"

namespace torvixer {
namespace {

constexpr int kTracks = 3;
constexpr Color kOwnRowColor{245, 218, 0};
/// For all three boards together.
constexpr std::chrono::seconds kLongestWait{15};

constexpr std::string_view kAroundPlayerButton = "instance8";
constexpr std::string_view kTopFiveButton = "instance9";

}  // namespace

bool TorvixerLeaderboardBestLap::init() {
    if (!AbstractScene::init()) return true;
    if (TXFacebookManager* social = TXFacebookManager::sharedManager(); social->isLoggedIn()) social->login();
    flags.addBackgroundLayer();
    useZippedMenu("background.zip");
    onAfterBackgroundAdded();
    useZippedMenu("leaderboards_bestLap.zip");
    applyTranslation("btitle_txt", "menu.leaderboard_bestLap.title_txt");
    translate("menu.leaderboard_bestLap.", {"thisWeek_txt", "ever_txt", "topFive_txt", "findYou_txt"});
    setVisible({"youbg1", "youbg2", "youbg3"}, false);
    openOnCurrentLocation();
    updateEveryFrame();
    return true;
}

void TorvixerLeaderboardBestLap::openOnCurrentLocation() {
    flags.arrange();
    flags.selectFlag("flag_" + LevelUtil::CURRENT_LOCATION);
    flags.update();
    flags.jumpToSelection();
    flags.update();
}

void TorvixerLeaderboardBestLap::update(float /*dt*/) {
    flags.update();
}

void TorvixerLeaderboardBestLap::onMenuItemPressed(MenuItem& item) {
    const std::string& name = item.name();
    if (name == "back_btn") {
        replaceScene(makeScene<TorvixerTrackSelect>());
    } else if (name == "thisWeek_btn" || name == "ever_btn") {
        thisWeek = name == "thisWeek_btn";
        updateLeaderboards();
    } else if (name == kAroundPlayerButton || name == kTopFiveButton) {
        overall = name == kAroundPlayerButton;
        updateLeaderboards();
    } else {
        flags.onPressed(name);
    }
    // The base class gets every press, including those handled above.
    AbstractScene::onMenuItemPressed(item);
}

void TorvixerLeaderboardBestLap::showLocation() {
    // The titles and race names are built from this copy through trackId, so it has to be set
    // before either.
    location = LevelUtil::CURRENT_LOCATION;
    for (int track = 1; track <= kTracks; ++track) {
        setText(fmt::format("track{}_txt", track), toUpperCase(trackId(track)));
    }
    updateLeaderboards();
}

std::string TorvixerLeaderboardBestLap::trackId(int track) const {
    // A location "desert" and track 2 give "desert2".
    return location + std::to_string(track);
}

void TorvixerLeaderboardBestLap::updateLeaderboards() {
    // Reads the flag and clears it in one step, so just the first call skips the wait.
    if (std::exchange(immediate, false)) {
        doUpdateLeaderboards();
    } else {
        runBehindWait([this] { doUpdateLeaderboards(); });
    }
    // Of the two period buttons, the one that can be pressed is the one not chosen.
    setEnabled("thisWeek_btn", !thisWeek);
    setEnabled("ever_btn", thisWeek);
}

void TorvixerLeaderboardBestLap::doUpdateLeaderboards() {
    // A failed or short reply would otherwise leave rows of the previous choice standing.
    for (int row = 1; row <= kTracks * kRowsPerBoard; ++row) updateScoreByIndex(row, 0, 0, "", false);

    // All requests exist before the first reply is awaited, so their waiting times overlap instead
    // of adding up.
    std::vector<LapBoardFetch> fetches;
    for (int track = 1; track <= kTracks; ++track) {
        fetches.emplace_back(LevelUtil::getNameForRace(LevelUtil::KART_TYPE, trackId(track)), thisWeek,
                             overall);
    }
    // A point in time, not a duration for each board: if the first reply takes 10 seconds, the
    // other two have 5 left between them.
    const auto deadline = LapBoardFetch::Clock::now() + kLongestWait;
    for (int board = 0; board < kTracks; ++board) {
        // With 5 rows to a board, the boards would begin at rows 1, 6 and 11.
        updateLeaderboardWithJSON(fetches[board].replyBy(deadline), 1 + board * kRowsPerBoard);
    }
}

void TorvixerLeaderboardBestLap::updateLeaderboardWithJSON(const JSONObject& reply, int firstRow) {
    int row = firstRow;
    for (const LeaderboardEntry& entry : readLeaderboard(reply, L"bestLap")) {
        // A missing name and an empty one are treated alike: both show the name for unknown
        // players.
        const std::string name = entry.name.value_or("");
        updateScoreByIndex(row++, entry.rank, entry.score, name.empty() ? unknownPlayerName() : name,
                           entry.isMe);
    }
}

void TorvixerLeaderboardBestLap::updateScoreByIndex(int row, int rank, int time, const std::string& name,
                                                    bool isMe) {
    fillTableRow(*this, row, {"name", toUpperCase(name)},
                 {{"position", std::to_string(rank)}, {"time", NumberUtil::formatTimeScore(time)}},
                 isMe ? kOwnRowColor : Color{});
}

}  // namespace torvixer
