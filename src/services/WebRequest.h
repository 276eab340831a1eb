#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/data/JSONValue.h"
#include "engine/io/Bytes.h"

/// The transport that every operation of the web-service client shares.
namespace torvixer {

/// A shorter social id, token or user id counts as absent.
constexpr std::size_t kShortestId = 2;

/// A copy of the social login, which the shell's thread may change at any time.
struct SocialIdentity {
    std::string userId;
    std::string accessToken;

    static SocialIdentity current();
    bool isSignedIn() const { return userId.size() >= kShortestId && accessToken.size() >= kShortestId; }
};

enum class Authentication { None, Required, WhenSignedIn };

struct WebRequest {
    /// Follows `TXServerManager::SERVER_URL`. Values enter it through `pathSegment`.
    std::string path;
    std::string body;
    Authentication authentication = Authentication::None;
    SocialIdentity identity = SocialIdentity::current();
    int connectTimeoutSeconds = 10;
    bool highResolution = false;
};

/// The reply's body, whatever its status. Empty when nothing was sent or the transfer failed.
using ServerReply = Bytes;

/// `value` escaped so that it stays one segment of a path.
std::string pathSegment(std::string_view value);

ServerReply postRequest(const WebRequest& request);
/// The members of a reply whose "result" is true. Sets this thread's server outcome.
std::optional<JSONObject> parseServerReply(const ServerReply& reply);

}  // namespace torvixer
