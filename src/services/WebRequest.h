#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/data/Http.h"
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

/// A JSON reply is small and awaited by a player; a language pack is a file that a worker fetches.
enum class Expecting { JSON, Pack };

/// The longest that a request may take, connecting included, whatever the server does.
constexpr std::chrono::seconds kLongestRequest(15);
/// No reply of the service comes near this: the largest, a board of ten rows, stays under 10 KiB even with
/// long names.
constexpr std::size_t kLargestReplyBytes = 256 * 1024;

/// While one lives, the requests of its thread share one limit of `kLongestRequest`, so that a screen that
/// asks twice holds the game no longer than one request may.
class SharedTimeLimit {
public:
    SharedTimeLimit();
    ~SharedTimeLimit();
    SharedTimeLimit(const SharedTimeLimit&) = delete;
    SharedTimeLimit& operator=(const SharedTimeLimit&) = delete;

private:
    std::optional<Http::WallClock::time_point> outer;
};

struct WebRequest {
    /// Follows `TXServerManager::SERVER_URL`. Values enter it through `pathSegment`.
    std::string path;
    std::string body;
    Authentication authentication = Authentication::None;
    SocialIdentity identity = SocialIdentity::current();
    int connectTimeoutSeconds = 10;
    bool highResolution = false;
    Expecting expecting = Expecting::JSON;
};

/// The reply's body, whatever its status. Empty when nothing was sent or the transfer failed.
using ServerReply = Bytes;

/// `value` escaped so that it stays one segment of a path.
std::string pathSegment(std::string_view value);

ServerReply postRequest(const WebRequest& request);
/// The members of a reply whose "result" is true. Sets this thread's server outcome. A reply larger than
/// `kLargestReplyBytes` is not read.
std::optional<JSONObject> parseServerReply(const ServerReply& reply);

}  // namespace torvixer
