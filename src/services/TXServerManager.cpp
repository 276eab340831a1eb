/*
 * Builds the requests for login, leaderboards, the prize draw and language packs, and applies the
 * replies. JSON calls go through `postRequest` and then `parseServerReply`, which gives no value
 * on failure; a language pack skips the parser and is judged by its size and content. The player's
 * id and points live in `TXUserManager`. The methods here do not hold its lock while they wait for
 * a reply, so a slow request does not stop other threads from using the record.
 */
#include "services/TXServerManager.h"

#include <fmt/core.h>

#include <mutex>

#include "core/data/JSONUtil.h"
#include "core/data/StringUtil.h"
#include "core/text/TXLanguageManager.h"
#include "engine/io/Files.h"
#include "engine/io/ZipReader.h"
#include "engine/scene/Director.h"
#include "services/TXFacebookManager.h"
#include "services/TXUserManager.h"
#include "services/WebRequest.h"

namespace torvixer {
namespace {

constexpr int kBoardRows = 5;

constexpr int kEntryTimeoutSeconds = 5;
constexpr const char* kCodeAlreadyUsed = "300007";
/// An entry whose lap is shorter than this, or missing, is sent with the stand-in time.
constexpr float kShortestLapSeconds = 5;
constexpr float kStandInLapSeconds = 60;

constexpr int kLanguageTimeoutSeconds = 3;
/// A reply of at most this size cannot be a language pack.
constexpr std::size_t kTooShortForPackBytes = 64;
constexpr const char* kDownloadedPackFile = "__lang.zip";

std::string boardPath(const std::string& board, bool week, const std::string& view, const std::string& scope,
                      int rows) {
    // The board "notoriety" for a week, view "top", scope "all" and 5 rows give
    // "users/leaderboard/notoriety_week/bestLap/top/all/5/", then the player's id and ".json". The
    // "bestLap" part is fixed, for the points board too.
    return fmt::format("users/leaderboard/{}{}/bestLap/{}/{}/{}/{}.json", pathSegment(board),
                       week ? "_week" : "", pathSegment(view), pathSegment(scope), rows,
                       pathSegment(TXUserManager::sharedManager()->getUUID()));
}

// A failed request becomes an empty object, so callers have to check for that or look at this
// thread's `DID_ERROR`.
JSONObject fetchBoard(std::string path, Authentication authentication) {
    return parseServerReply(postRequest({.path = std::move(path), .authentication = authentication}))
        .value_or(JSONObject());
}

// 6234 gives 62.34 seconds. 450 gives 4.5 and 0 gives 0, both below the limit, so both are sent as
// 60; exactly 500 is kept as 5.
double entrySeconds(int hundredths) {
    const float seconds = static_cast<float>(hundredths) / 100;
    return seconds < kShortestLapSeconds ? kStandInLapSeconds : seconds;
}

// The pack in use is overwritten only after the download has been read as a zip file and its texts
// entry found to have content, so a broken reply leaves the old pack in place.
void installLanguagePack(const ServerReply& reply) {
    // All calls share the same two file names; without the lock, one thread could check a file
    // that another has just replaced.
    static std::mutex filesMutex;
    const std::lock_guard lock(filesMutex);
    const std::string downloaded = Files::writablePath(kDownloadedPackFile);
    if (!Files::write(downloaded, reply)) return;
    const std::optional<Bytes> texts = ZipReader::readEntry(downloaded, TXLanguageManager::kTextsEntry);
    if (texts && !texts->empty()) Files::write(Files::writablePath(TXLanguageManager::kPackFile), reply);
}

}  // namespace

TXServerManager* TXServerManager::sharedManager() {
    static TXServerManager manager;
    return &manager;
}

void TXServerManager::attemptFirstLogin() {
    if (TXUserManager::sharedManager()->getUUID().size() <= kShortestId) getUserWithFacebook();
}

void TXServerManager::getUserWithFacebook() {
    // One snapshot serves the path, the request and the later comparison, so a change of login
    // during the request cannot mix two players.
    const SocialIdentity identity = SocialIdentity::current();
    if (identity.userId.size() < kShortestId) return;
    const std::optional<JSONObject> reply = parseServerReply(postRequest({
        .path = fmt::format("users/get_user_with_facebook/{}.json", pathSegment(identity.userId)),
        .body = R"({"key":0})",
        .authentication = Authentication::Required,
        .identity = identity,
    }));
    const JSONObject user = reply ? JSONUtil::objectValueForKey(L"user", *reply) : JSONObject();
    // Covers a failed request as well as a reply without a user; the record stays as it was.
    if (user.empty()) return;

    TXUserManager& record = *TXUserManager::sharedManager();
    // Held from the comparison to the save, so the changes that `logout` makes to the record come
    // wholly before or wholly after these.
    const auto guard = record.lock();
    // A late answer must not undo a logout.
    if (TXFacebookManager::UID.get() != identity.userId) return;
    const std::string id = JSONUtil::stringValueForKey(L"uuid", user);
    if (id.size() >= kShortestId) record.setUUID(id);
    record.setServerPoints(JSONUtil::intValueForKey(L"notoriety", user));
    record.flushIfNecessary();
}

void TXServerManager::logout() {
    TXUserManager& record = *TXUserManager::sharedManager();
    // Without one lock around all three calls, another thread could save or read a record with no
    // id but the old points.
    const auto guard = record.lock();
    record.setUUID("");
    record.setServerPoints(0);
    record.flushIfNecessary();
}

JSONObject TXServerManager::getPointsLeaderboard(const std::string& view, const std::string& scope,
                                                 bool week) {
    return fetchBoard(boardPath("notoriety", week, view, scope, kBoardRows), Authentication::WhenSignedIn);
}

JSONObject TXServerManager::getBestLapLeaderboard(const std::string& board, bool week, bool overall) {
    // `overall` picks the view alone; the scope is "all" either way, while the points board lets
    // the caller choose it.
    return fetchBoard(boardPath(board, week, overall ? "overall" : "top", "all", kBoardRows),
                      Authentication::WhenSignedIn);
}

void TXServerManager::getLeaderboard() {
    if (TXUserManager::sharedManager()->getUUID().size() < kShortestId) return;
    // Asks for 2 * 5 = 10 rows and drops them; what remains is the outcome in this thread's error
    // fields.
    fetchBoard(boardPath("ios_career_club_uk1", false, "overall", "all", 2 * kBoardRows),
               Authentication::Required);
}

bool TXServerManager::cancodeIsValid(const std::string& code) {
    const TXLanguageManager& language = *TXLanguageManager::sharedManager();
    const std::optional<JSONObject> reply = parseServerReply(postRequest({
        .path = fmt::format("competitions/is_valid/{}/{}/{}.json", pathSegment(language.getCountryId()),
                            pathSegment(code), pathSegment(language.getStoredLanguageCode())),
    }));
    // False stands for a refused code and for a failed request alike; `DID_ERROR` tells the two
    // apart.
    return reply && JSONUtil::boolValueForKey(L"is_valid", *reply);
}

void TXServerManager::submitForm(const std::string& firstName, const std::string& lastName,
                                 const std::string& emailAddress, const std::string& address1,
                                 const std::string& address2, const std::string& day,
                                 const std::string& month, const std::string& year,
                                 const std::string& postCode, const std::string& code, int time, bool optIn) {
    const TXLanguageManager& language = *TXLanguageManager::sharedManager();
    // The lap goes out in seconds, not hundredths, and the consent as "y" or "n". The request
    // wraps the whole form in a "data" member.
    const JSONObject form = {
        {L"firstName", makeJSON(firstName)},
        {L"lastName", makeJSON(lastName)},
        {L"emailAddress", makeJSON(emailAddress)},
        {L"address1", makeJSON(address1)},
        {L"address2", makeJSON(address2)},
        {L"day", makeJSON(day)},
        {L"month", makeJSON(month)},
        {L"year", makeJSON(year)},
        {L"postCode", makeJSON(postCode)},
        {L"code", makeJSON(code)},
        {L"time", makeJSON(entrySeconds(time))},
        {L"optIn1st", makeJSON(optIn ? "y" : "n")},
        {L"language", makeJSON(language.getStoredLanguageCode())},
    };
    const std::optional<JSONObject> reply = parseServerReply(postRequest({
        .path = fmt::format("competitions/enterDraw/{}.json", pathSegment(language.getCountryId())),
        .body = StringUtil::narrow(JSONValue(JSONObject{{L"data", makeJSON(form)}}).Stringify()),
        .connectTimeoutSeconds = kEntryTimeoutSeconds,
    }));
    // A code is spent once the draw has accepted it or reports it as used before. After another
    // failure it stays unused, so the player can enter with it again. `LAST_ERROR_ID` has to be
    // read before this thread makes another JSON request, which would replace it.
    if (reply || LAST_ERROR_ID == kCodeAlreadyUsed) TXUserManager::sharedManager()->useCode(code);
}

void TXServerManager::updateLanguage() {
    const TXLanguageManager& language = *TXLanguageManager::sharedManager();
    const ServerReply reply = postRequest({
        .path = fmt::format("languages/get/{}/{}/{}.zip", pathSegment(language.getLanguageCode()),
                            pathSegment(language.getCountryCode()), pathSegment(language.getLastUpdated())),
        .connectTimeoutSeconds = kLanguageTimeoutSeconds,
        .highResolution = Director::shared().contentScale() != 1,
        .expecting = Expecting::Pack,
    });
    // A reply of 64 bytes is dropped here, without touching a file; one of 65 goes on to the check
    // of its content.
    if (reply.size() > kTooShortForPackBytes) installLanguagePack(reply);
}

}  // namespace torvixer
