/*
 * Keeps the one set of outside addresses and passes the web and content hosts on to the classes
 * that use them.
 */
#include "services/Addresses.h"

#include "core/state/LevelUtil.h"
#include "services/TXServerManager.h"

namespace torvixer {
namespace {

Addresses& configured() {
    static Addresses addresses;
    return addresses;
}

}  // namespace

void Addresses::configure(Addresses addresses) {
    // Paths can then be appended directly. An empty base stays empty, since that switches it off.
    for (std::string* base : {&addresses.webUrl, &addresses.twitterUrl, &addresses.facebookUrl}) {
        if (!base->empty() && !base->ends_with('/')) *base += '/';
    }
    TXServerManager::SERVER_URL = addresses.webUrl;
    LevelUtil::setContentServer(addresses.contentUrl);
    // Comes last, because the move empties `addresses`.
    configured() = std::move(addresses);
}

const Addresses& Addresses::current() {
    return configured();
}

}  // namespace torvixer
