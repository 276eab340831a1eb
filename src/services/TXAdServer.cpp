/*
 * Fetches one ad at a time on a worker, keeps its description and picture on disk, and opens its
 * link on request. `update` starts a fetch when the stored ad is not fit to show, and the worker
 * publishes the new ad only after its picture has been saved. The worker and the callers share
 * `ad`, which is read and replaced whole under the mutex, and `adFetchBusy`, which keeps a second
 * fetch from starting. The constructor loads the last description, so an ad outlives a restart.
 */
#include "services/TXAdServer.h"

#include <fmt/core.h>

#include "core/data/FileUtil.h"
#include "core/data/Http.h"
#include "core/data/JSONText.h"
#include "core/data/JSONUtil.h"
#include "core/data/NumberUtil.h"
#include "core/data/StringUtil.h"
#include "core/state/TXUserData.h"
#include "engine/io/Files.h"
#include "engine/io/Notation.h"
#include "engine/io/Workers.h"
#include "services/Addresses.h"
#include "services/TXFacebookManager.h"

namespace torvixer {
namespace {

constexpr const char* kDescriptionFile = "_ad.json";
/// Two addresses and a time stamp. A larger file or reply counts as no ad, and cannot make the game large:
/// parsed, JSON takes up to about 50 times its size.
constexpr std::size_t kMaxDescriptionBytes = 64 << 10;
constexpr double kLifetimeSeconds = 48 * 3600;
constexpr std::size_t kShortestLink = 9;
/// No picture address is shorter; one that is, is not even asked for.
constexpr std::size_t kShortestPictureAddress = 8;
/// The `adState` of an ad whose description has arrived.
constexpr int kDescribed = 2;

std::string requestAddress() {
    const Addresses& addresses = Addresses::current();
    return fmt::format("{}?adrawdata/3.0/{}/{}/0/16/header=yes;cookie=yes;adct=204;guid={};grp={}&misc={}",
                       addresses.adUrl, Http::escape(addresses.adNetwork),
                       Http::escape(addresses.adPlacement),
                       Http::escape(TXUserData::sharedUserData()->getGUID()), Http::escape(addresses.adGroup),
                       NumberUtil::generateTimeString());
}

/// Leaves `address` alone when the description has nothing that could be one.
void takeAddress(std::wstring_view key, const JSONObject& description, std::string& address) {
    std::string offered = JSONUtil::stringValueForKey(key, description);
    if (offered.size() >= 2) address = std::move(offered);
}

/// The old picture goes only once the new one is safe.
bool downloadPicture(const std::string& url) {
    const std::string lower = StringUtil::toLowerCase(url);
    // The mark may stand anywhere in the address, also in its query. An address without one is
    // stored as PNG.
    const bool isJpeg = lower.find(".jpg") != std::string::npos || lower.find(".jpeg") != std::string::npos;
    const std::optional<Bytes> picture = FileUtil::getFileDataFromURL(url);
    return picture && Files::write(Files::writablePath(isJpeg ? "ad.jpg" : "ad.png"), *picture) &&
           Files::remove(Files::writablePath(isJpeg ? "ad.png" : "ad.jpg"));
}

/// A link without a scheme is a path beside the ad server's address as it is now, which may have changed
/// since the ad was fetched.
std::string linkAddress(const std::string& link) {
    const std::string& server = Addresses::current().adUrl;
    // A colon counts only before the first slash. In "a/b:c" it belongs to the path, and in a
    // plain "page" neither is found, so both are paths without a scheme.
    const bool hasScheme = link.find(':') < link.find('/');
    if (hasScheme || !Http::isWebAddress(server)) return link;
    const std::string address = server.substr(0, server.find('?'));
    const std::size_t hostStart = address.find("//") + 2;
    const std::size_t folderEnd = address.find_last_of('/');
    // With the server at host/a/b?c, the link "page" becomes host/a/page. When the last slash is
    // one of the two before the host, there is no path yet, and a slash is added first.
    return (folderEnd < hostStart ? address + "/" : address.substr(0, folderEnd + 1)) + link;
}

}  // namespace

TXAdServer* TXAdServer::sharedManager() {
    static TXAdServer server;
    return &server;
}

TXAdServer::TXAdServer() {
    loadDataFromDisk();
}

// Works on one copy, so the age, link and state belong to the same ad. The age limit is 172800
// seconds from the start of the fetch.
bool TXAdServer::isAdReadyToBeShown() {
    const Ad stored = sharedManager()->currentAd();
    return Clock::timeOfDay().secondsSince(stored.adFetchTime) < kLifetimeSeconds &&
           stored.adLinkURL.size() >= kShortestLink && stored.adState >= kDescribed;
}

// Opens the link without looking at the ad's age or state; `isAdReadyToBeShown` answers that.
void TXAdServer::showAd() {
    TXFacebookManager::navigateToURL(linkAddress(sharedManager()->currentAd().adLinkURL));
}

void TXAdServer::update() {
    // The exchange stands last, so the flag is taken only when a fetch is really wanted. If it was
    // already set, another fetch is under way and this call leaves it alone.
    if (Addresses::current().adUrl.empty() || isAdReadyToBeShown() || adFetchBusy.exchange(true)) return;
    const bool started = Workers::start([this] {
        fetchAdThread();
        // Cleared here rather than in `fetchAdThread`, so that each of its early returns also
        // makes way for the next fetch.
        adFetchBusy = false;
    });
    // No worker will clear the flag in this case, and left set it would block every later fetch.
    if (!started) adFetchBusy = false;
}

void TXAdServer::fetchAdThread() {
    // Taken before the request, so the time spent on downloads counts towards the ad's age.
    const TimeOfDay start = Clock::timeOfDay();
    const std::optional<Bytes> reply = FileUtil::getFileDataFromURL(requestAddress(), kMaxDescriptionBytes);
    if (!reply) return;

    // Starts from the stored ad, so an address that the reply lacks keeps its old value. A reply
    // that is no JSON object changes neither address nor state; the old picture is then fetched
    // again and the old ad gets a new fetch time.
    Ad fetched = currentAd();
    if (const JSONValuePtr description = JSONText::Parse(asText(*reply));
        description && description->IsObject()) {
        takeAddress(L"imageurl", description->AsObject(), fetched.adImageURL);
        takeAddress(L"linkurl", description->AsObject(), fetched.adLinkURL);
        fetched.adState = kDescribed;
    }
    // Leaving here keeps the published ad and its fetch time as they were, so a later `update`
    // tries again.
    if (fetched.adImageURL.size() < kShortestPictureAddress || !downloadPicture(fetched.adImageURL)) return;
    fetched.adFetchTime = start;
    writeDataToDisk(fetched);
    publish(fetched);
}

void TXAdServer::loadDataFromDisk() {
    const Bytes text =
        Files::read(Files::writablePath(kDescriptionFile), kMaxDescriptionBytes).value_or(Bytes());
    const JSONValuePtr stored = JSONText::Parse(asText(text));
    if (!stored) return;
    const JSONObject& members = stored->AsObject();
    // Calls `publish` on this object; going through `sharedManager` would enter the static's
    // initialisation again while the constructor still runs.
    publish({.adFetchTime = {parseInt64(JSONUtil::stringValueForKey(L"tv_sec", members)),
                             parseInt64(JSONUtil::stringValueForKey(L"tv_usec", members))},
             .adImageURL = JSONUtil::stringValueForKey(L"imageurl", members),
             .adLinkURL = JSONUtil::stringValueForKey(L"linkurl", members),
             .adState = JSONUtil::intValueForKey(L"v", members)});
}

// The keys must match those that `loadDataFromDisk` reads. Both parts of the time are written as
// strings, because the loader takes them as text and parses them as 64-bit numbers.
void TXAdServer::writeDataToDisk(const Ad& fetched) {
    const JSONObject members = {
        {L"imageurl", makeJSON(fetched.adImageURL)},
        {L"linkurl", makeJSON(fetched.adLinkURL)},
        {L"tv_sec", makeJSON(std::to_string(fetched.adFetchTime.seconds))},
        {L"tv_usec", makeJSON(std::to_string(fetched.adFetchTime.microseconds))},
        {L"v", makeJSON(fetched.adState)},
    };
    Files::write(Files::writablePath(kDescriptionFile), StringUtil::narrow(JSONValue(members).Stringify()));
}

// Answers a copy, so the caller can go on using it without the lock while the worker publishes
// another ad.
TXAdServer::Ad TXAdServer::currentAd() const {
    const std::lock_guard lock(mutex);
    return ad;
}

void TXAdServer::publish(const Ad& changed) {
    const std::lock_guard lock(mutex);
    ad = changed;
}

}  // namespace torvixer
