/*
 * Hands login, logout and links to the shell through JNI calls; the share methods only build an
 * address and leave through `navigateToURL`, which checks the kind of link.
 */
#include "services/TXFacebookManager.h"

#include <fmt/core.h>

#include "core/app/Shell.h"
#include "core/data/Http.h"
#include "services/Addresses.h"
#include "services/TXServerManager.h"

namespace torvixer {

TXFacebookManager* TXFacebookManager::sharedManager() {
    static TXFacebookManager manager;
    return &manager;
}

void TXFacebookManager::login() {
    loginJNI();
}

void TXFacebookManager::logout() {
    logoutJNI();
    // Cleared before the service's logout below: `getUserWithFacebook` compares `UID` under the
    // record's lock, so a late answer is either dropped or written first and then wiped.
    for (SharedText* value : {&NAME, &UID, &PIC, &ACCESS_TOKEN}) *value = "";
    TXServerManager::sharedManager()->logout();
}

void TXFacebookManager::navigateToURL(const std::string& url) {
    if (Http::isWebAddress(url)) navigateToURLJNI(url.c_str());
}

void TXFacebookManager::shareTwitter(const std::string& text) {
    navigateToURL(fmt::format("{}home?status={}", Addresses::current().twitterUrl, Http::escape(text)));
}

void TXFacebookManager::shareFB(const std::string& title, const std::string& /*description*/,
                                const std::string& link) {
    // Escaping keeps an `&` inside the link from ending the `u` parameter early.
    navigateToURL(fmt::format("{}sharer.php?t={}&u={}", Addresses::current().facebookUrl, Http::escape(title),
                              Http::escape(link)));
}

}  // namespace torvixer
