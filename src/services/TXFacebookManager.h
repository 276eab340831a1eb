#pragma once

#include <string>

#include "core/data/SharedText.h"

namespace torvixer {

/// The social login, sharing and the way out to the browser. The login itself happens in the shell, which
/// reports its four values one by one, on a thread of its own. They are never saved or logged.
class TXFacebookManager {
public:
    static inline SharedText UID;
    static inline SharedText ACCESS_TOKEN;
    static inline SharedText PIC;
    static inline SharedText NAME;

    static TXFacebookManager* sharedManager();

    virtual bool isLoggedIn() const { return !NAME.get().empty(); }
    /// Returns at once; a cancelled login never answers.
    virtual void login();
    virtual void logout();

    virtual bool canInviteFriends() const { return false; }
    void inviteFriends() {}

    /// Only http and https links are opened.
    static void navigateToURL(const std::string& url);
    void shareTwitter(const std::string& text);
    /// The share page has no place for the description.
    void shareFB(const std::string& title, const std::string& description, const std::string& link);
};

}  // namespace torvixer
