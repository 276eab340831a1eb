/*
 * Signs in with an id and a key kept in the user data, then reports them to the game from a
 * worker.
 */
#include "desktop/shell/LocalProfile.h"

#include "core/app/NativeEntry.h"
#include "core/data/NumberUtil.h"
#include "core/state/TXUserData.h"
#include "engine/io/Workers.h"

namespace torvixer {
namespace {

// An empty stored value counts as missing and is replaced, so later calls find the same id and
// key.
std::string storedOr(const char* key, const std::string& fresh) {
    TXUserData& preferences = *TXUserData::sharedUserData();
    if (preferences.getStringForKey(key, "").empty()) preferences.setStringForKey(key, fresh);
    return preferences.getStringForKey(key, fresh);
}

}  // namespace

void signInLocalProfile() {
    // The leaderboards show the user id, so it doubles as the name.
    const std::string user =
        storedOr("local_profile_id", "Driver-" + NumberUtil::generateUUID().substr(0, 4));
    const std::string token = storedOr("local_profile_key", NumberUtil::generateUUID());
    // The strings are captured by value because the worker may run after this function has
    // returned.
    Workers::start([user, token] {
        nativeSetAccessToken(token);
        nativeSetName(user);
        nativeSetPic("");
        nativeSetFBUID(user);
    });
}

}  // namespace torvixer
