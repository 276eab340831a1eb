/*
 * Reads and changes the player's credits, points, upgrades, codes, gifts and rating answer, which
 * live as named entries behind number, flag, array, set and add. Operations that check a value and
 * then write hold lock() from the check to the last write. They also call one another while
 * holding it, as useCode calls hasCode, so the lock has to be re-entrant. Prices, free variants
 * and gift thresholds are fixed in the constants below.
 */
#include <fmt/format.h>

#include <algorithm>

#include "core/data/NumberUtil.h"
#include "core/data/StringUtil.h"
#include "core/state/TrackInfo.h"
#include "services/TXUserManager.h"

namespace torvixer {
namespace {

struct Price {
    std::string_view key;
    int credits;
};

// The kart keys carry the level plus one, as keyForUpgradeLevel builds them, so kart1_2 is level 1
// of kart type 1. Level 0 has no row because hasUpgradeLevel grants it to everyone.
constexpr Price kPrices[] = {
    {"kart1_2", 500},   {"kart1_3", 500},    {"kart1_4", 1000},   {"kart2_2", 500},    {"kart2_3", 500},
    {"kart2_4", 1000},  {"kart3_2", 500},    {"kart3_3", 500},    {"kart3_4", 1000},   {"variant_8", 175},
    {"variant_9", 175}, {"variant_10", 175}, {"variant_11", 175}, {"variant_12", 175},
};

constexpr int kLastFreeVariant = 7;
constexpr int kCreditsPerCode = 1000;

/// Any one of these earns the first gift.
constexpr int kGiftRaces = 10;
constexpr int kGiftCredits = 1000;
constexpr int kGiftPoints = 1000;

/// How many more races the prompt waits after each answer.
constexpr int kRatePromptBackOff = 2;

/// Null for a number that is no gift.
const char* variantKeyOfGift(int gift) {
    return gift == 1 ? "variant_8" : gift == 2 ? "variant_12" : nullptr;
}

std::string codeOf(const JSONValuePtr& element) {
    return StringUtil::narrow(element->AsString());
}

}  // namespace

int TXUserManager::getCredits() const {
    return number("credits");
}

void TXUserManager::addCredits(int delta) {
    add("credits", delta);
}

int TXUserManager::getLocalPoints() const {
    return number("points");
}

void TXUserManager::addPoints(int points) {
    add("points", points);
}

void TXUserManager::clearLocalPoints() {
    set("points", makeJSON(0));
}

void TXUserManager::setServerPoints(int total) {
    set("server_points", makeJSON(total));
}

// Both parts are read under one lock, so a change between the two reads cannot mix an old part
// with a new one. The sum is taken in double because 2,000,000,000 + 2,000,000,000 would overflow
// an int.
int TXUserManager::getTotalPoints() const {
    const auto guard = lock();
    return NumberUtil::toInt(static_cast<double>(getLocalPoints()) + number("server_points"));
}

// A key that is not in the table costs 0.
int TXUserManager::costForUpgrade(const std::string& key) {
    const Price* price = std::ranges::find(kPrices, key, &Price::key);
    return price == std::end(kPrices) ? 0 : price->credits;
}

bool TXUserManager::hasUpgrade(const std::string& key) const {
    return flag(key);
}

// The lock spans the check, the charge and the grant, so two purchases cannot both pass on the
// same credits. With 600 credits, kart1_2 leaves 100, and kart1_3 is then refused.
bool TXUserManager::buyUpgrade(const std::string& key) {
    const auto guard = lock();
    const int cost = costForUpgrade(key);
    if (getCredits() < cost) return false;
    addCredits(-cost);
    set(key, makeJSON(true));
    return true;
}

std::string TXUserManager::keyForUpgradeLevel(int kartType, int level) {
    return fmt::format("kart{}_{}", kartType, level + 1);
}

bool TXUserManager::hasUpgradeLevel(int kartType, int level) const {
    return level == 0 || hasUpgrade(keyForUpgradeLevel(kartType, level));
}

// Variant 7 needs no entry, while variant 8 is looked up as variant_8. A purchase and the first
// gift set that same entry, so either one unlocks it.
bool TXUserManager::hasKartVariant(int variant) const {
    return variant <= kLastFreeVariant || flag(fmt::format("variant_{}", variant));
}

int TXUserManager::getTotalUnusedCodes() const {
    return static_cast<int>(array("unused_codes").size());
}

std::string TXUserManager::getFirstUnusedCode() const {
    const JSONArray codes = array("unused_codes");
    return codes.empty() ? std::string() : StringUtil::toUpperCase(codeOf(codes.front()));
}

// A code counts as known whether it is waiting or spent, which keeps a spent code from being added
// again. A blank code is never known, even if a list holds an entry that reads as blank.
bool TXUserManager::hasCode(const std::string& code) const {
    const auto guard = lock();
    const std::string wanted = StringUtil::toUpperCase(code);
    const auto isIn = [&](const char* list) { return std::ranges::count(array(list), wanted, codeOf) > 0; };
    return !wanted.empty() && (isIn("unused_codes") || isIn("used_codes"));
}

// The check comes before the credits, so a code pays once whatever its letter case: abc followed
// by ABC earns 1000, not 2000.
void TXUserManager::addCode(const std::string& code) {
    const auto guard = lock();
    if (hasCode(code)) return;
    JSONArray unused = array("unused_codes");
    unused.push_back(makeJSON(StringUtil::toUpperCase(code)));
    set("unused_codes", makeJSON(std::move(unused)));
    addCredits(kCreditsPerCode);
}

// The code leaves the unused list before hasCode is asked, so a match can then come only from the
// used list and means that the code is already recorded there. In the other order a waiting code
// would match itself and never reach the used list.
void TXUserManager::useCode(const std::string& code) {
    const auto guard = lock();
    const std::string spent = StringUtil::toUpperCase(code);
    JSONArray unused = array("unused_codes");
    // Blank entries go too, whichever code is being spent, or getFirstUnusedCode could keep
    // answering with one of them.
    std::erase_if(unused,
                  [&](const auto& element) { return codeOf(element).empty() || codeOf(element) == spent; });
    set("unused_codes", makeJSON(std::move(unused)));

    // An entry without a code spends none.
    if (spent.empty() || hasCode(spent)) return;
    JSONArray used = array("used_codes");
    used.push_back(makeJSON(spent));
    set("used_codes", makeJSON(std::move(used)));
}

int TXUserManager::getGiftCount() const {
    return number("gift_count");
}

// Storing the count also hands over the variant: 1 unlocks variant_8 and 2 unlocks variant_12.
// Other counts unlock nothing.
void TXUserManager::setGiftCount(int count) {
    const auto guard = lock();
    set("gift_count", makeJSON(count));
    if (const char* variant = variantKeyOfGift(count)) set(variant, makeJSON(true));
}

// This can write as well as answer. If the player already owns the variant, say by buying
// variant_8, the gift is marked as given and refused, so that the next gift can have its turn.
bool TXUserManager::eligibleForGift(int gift) {
    const auto guard = lock();
    const char* variant = variantKeyOfGift(gift);
    if (!variant || getGiftCount() >= gift) return false;
    if (hasUpgrade(variant)) {
        setGiftCount(gift);
        return false;
    }
    // The second gift asks for nothing, and every race won is also a race raced.
    return gift == 2 || getRacesRaced() >= kGiftRaces || getCredits() >= kGiftCredits ||
           getTotalPoints() >= kGiftPoints;
}

int TXUserManager::getRateThisApp() const {
    return number("rate_this_app");
}

// An answer restarts the count and raises the bar: from a threshold of 3, the next prompt waits
// for 5 calls.
void TXUserManager::setRateThisApp(int answer) {
    const auto guard = lock();
    set("rate_this_app", makeJSON(answer));
    ratePromptCount = 0;
    ratePromptThreshold += kRatePromptBackOff;
}

// The call itself does the counting, so ask once per occasion. An answer above 0 ends the test
// before the increment. Once the threshold is reached, further calls stay true until
// setRateThisApp resets the count.
bool TXUserManager::isThisAGoodTimeToRate() {
    const auto guard = lock();
    return getRateThisApp() <= 0 && ++ratePromptCount >= ratePromptThreshold;
}

// The built-in location needs no entry. For the others, the flag is the one that TrackDownload
// sets after a complete download.
bool TXUserManager::getHasDownloadedLocation(const std::string& location) const {
    return location == TrackInfo::kBuiltInLocation || flag("has_" + location);
}

void TXUserManager::setHasDownloadedLocation(const std::string& location, bool present) {
    set("has_" + location, makeJSON(present));
}

}  // namespace torvixer
