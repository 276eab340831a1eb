#pragma once

#include <mutex>
#include <string>

#include "server/Messages.h"
#include "server/Store.h"

namespace torvixer::server {

class ContentTree;

/// The routes that the game posts to. Requests take turns, and a refused one changes nothing.
class WebService {
public:
    WebService(const std::string& databaseFile, const ContentTree& content);

    /// Throws a Refusal for a request that it does not accept.
    Reply answer(const Request& request);

private:
    Reply route(const Request& request);
    /// Empty for a request without an identity.
    std::string signedInUser(const Request& request);
    JSONObject userMembers(const std::string& user);

    Reply lookUpUser(const Request& request, const std::string& socialId);
    Reply sync(const Request& request, const std::string& user);
    Reply leaderboard(const Request& request, const Path& arguments);
    Reply validateCode(const std::string& code);
    Reply enterDraw(const Request& request, const std::string& country);
    bool isCodeValid(const std::string& code);

    const ContentTree& content;
    std::mutex mutex;
    Store store;
};

}  // namespace torvixer::server
