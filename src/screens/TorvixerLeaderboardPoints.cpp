/*
 * Holds the chosen period, region and view, and fills two blocks of rows from them, the players
 * above and the friends below. choose turns a button into a change of one of these and reports
 * whether there was one, which decides about a new fetch. init fetches directly, while later
 * choices go through runBehindWait. The friends' board follows the view and the period but not the
 * region.
 */
#include "screens/TorvixerLeaderboardPoints.h"

#include "core/text/TXLanguageManager.h"
#include "engine/scene/Director.h"
#include "screens/Leaderboard.h"
#include "screens/TableRow.h"
#include "services/TXFacebookManager.h"
#include "services/TXServerManager.h"
#include "services/WebRequest.h"

namespace torvixer {
namespace {

constexpr int kFirstPlayersRow = 1;
// With 5 rows to a board, the friends would begin at row 6 and the table would have 10 rows.
constexpr int kFirstFriendsRow = kFirstPlayersRow + kRowsPerBoard;
constexpr int kRows = 2 * kRowsPerBoard;

}  // namespace

bool TorvixerLeaderboardPoints::init() {
    if (!AbstractScene::init()) return true;
    addBackground();
    useZippedMenu("leaderboards.zip");
    translate("menu.leaderboard_points.", {"btitle_txt", "thisWeek_txt", "ever_txt", "friends_txt",
                                           "inviteFriends_txt", "topFive_txt", "findYou_txt"});
    setText("country_txt", TXLanguageManager::sharedManager()->getCountryCode());
    setVisible({"youbg1", "youbg2"}, false);
    doUpdateLeaderboards();
    updateUI();
    updateFacebook();
    return true;
}

void TorvixerLeaderboardPoints::updateFacebook() {
    setVisible({"inviteFriends_txt", "inviteFriends_btn"},
               TXFacebookManager::sharedManager()->canInviteFriends());
    AbstractScene::updateFacebook();
}

void TorvixerLeaderboardPoints::onMenuItemPressed(MenuItem& item) {
    const std::string& name = item.name();
    // Dropped before the base class can see it, unlike the other buttons here.
    if (name == "bleaderboard_btn") return;
    if (name == "back_btn") {
        Director::shared().pop();
    } else if (name == "inviteFriends_btn") {
        inviteFriends();
    } else if (choose(name)) {
        updateLeaderboards();
    }
    AbstractScene::onMenuItemPressed(item);
}

bool TorvixerLeaderboardPoints::choose(const std::string& button) {
    if (button == "global_btn" || button == "territory_btn") {
        global = button == "global_btn";
    } else if (button == "thisWeek_btn" || button == "ever_btn") {
        thisWeek = button == "thisWeek_btn";
    } else if (button == "top_btn" || button == "you_btn") {
        // The view starts as "overall", so the first press of either button leaves that value for
        // good.
        view = button == "top_btn" ? "top" : "you";
    } else {
        return false;
    }
    return true;
}

void TorvixerLeaderboardPoints::inviteFriends() {
    // A press during a wait is ignored, so it adds no second overlay and sends no second
    // invitation.
    if (isWaiting()) return;
    addFacebookWait();
    addFacebookWaitTimeOut();
    TXFacebookManager::sharedManager()->inviteFriends();
}

void TorvixerLeaderboardPoints::updateLeaderboards() {
    runBehindWait([this] { doUpdateLeaderboards(); });
    updateUI();
}

void TorvixerLeaderboardPoints::doUpdateLeaderboards() {
    // Has a name so that it lives until the function returns and spans both requests; a temporary
    // would end on this line.
    const SharedTimeLimit limit;
    // Clears both blocks first, so a board without a reply does not keep the rows of the last
    // choice.
    for (int row = 1; row <= kRows; ++row) updateScoreByIndex(row, 0, 0, "");
    updateLeaderboard("facebook", kFirstFriendsRow);
    updateLeaderboard(global ? "all" : TXLanguageManager::sharedManager()->getCountryId(), kFirstPlayersRow);
}

void TorvixerLeaderboardPoints::updateLeaderboard(const std::string& scope, int firstRow) {
    const JSONObject reply = TXServerManager::sharedManager()->getPointsLeaderboard(view, scope, thisWeek);
    int row = firstRow;
    for (const LeaderboardEntry& entry : readLeaderboard(reply, L"notoriety")) {
        // Only a missing name is replaced here; an empty one is shown as it is.
        updateScoreByIndex(row++, entry.rank, entry.score, entry.name.value_or(unknownPlayerName()));
    }
}

void TorvixerLeaderboardPoints::updateScoreByIndex(int row, int rank, int score, const std::string& name) {
    fillTableRow(*this, row, {"name", name},
                 {{"position", std::to_string(rank)}, {"score", std::to_string(score)}});
}

// In each pair the chosen button is disabled. The friends' button stays disabled, as that board is
// fetched whatever the choice.
void TorvixerLeaderboardPoints::updateUI() {
    setEnabled("thisWeek_btn", !thisWeek);
    setEnabled("ever_btn", thisWeek);
    setEnabled("global_btn", !global);
    setEnabled("territory_btn", global);
    setEnabled("friends_btn", false);
}

}  // namespace torvixer
