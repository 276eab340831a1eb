#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/data/JSONValue.h"

/// Requests and replies as the server's routes see them, free of the HTTP library.
namespace torvixer::server {

constexpr int kOk = 200;
constexpr int kNoContent = 204;
constexpr int kBadRequest = 400;
constexpr int kForbidden = 403;
constexpr int kNotFound = 404;
constexpr int kInternalError = 500;

/// The decoded segments of a path.
using Path = std::vector<std::string>;

struct Request {
    Path path;
    /// The social identity of the query; empty when the request has none.
    std::string userId;
    std::string accessToken;
    bool highResolution = false;
    std::string body;
};

struct Reply {
    int status = kOk;
    std::string contentType = "application/octet-stream";
    std::string body;
};

/// Thrown by a route to end its request with an error reply.
struct Refusal {
    int status = kBadRequest;
    /// The game shows the text "error.<id>" of its language pack.
    const char* errorId = "000000";
};

/// Splits before it decodes, so an escaped "/" stays inside its segment. Refuses a broken escape.
Path splitPath(std::string_view target);

Reply successReply(JSONObject members = {});
Reply errorReply(const Refusal& refusal);

}  // namespace torvixer::server
