/*
 * Sends requests to the web service and turns the JSON replies into members and an error state.
 * postRequest builds the address, sets the limits and returns the raw body, which the caller
 * passes to parseServerReply. That function records the outcome in TXServerManager. The deadline
 * that SharedTimeLimit sets reaches the transfers through a variable of the thread, which limit
 * reads.
 */
#include "services/WebRequest.h"

#include <fmt/core.h>

#include "core/data/Http.h"
#include "core/data/JSONText.h"
#include "core/data/JSONUtil.h"
#include "core/text/TXLanguageManager.h"
#include "services/TXFacebookManager.h"
#include "services/TXServerManager.h"

namespace torvixer {
namespace {

constexpr const char* kGenericErrorId = "000000";

// It is kept per thread, so a shared limit on one thread does not shorten requests made on
// another.
thread_local std::optional<Http::WallClock::time_point> sharedDeadline;

std::string textOfError(const std::string& id) {
    return TXLanguageManager::sharedManager()->getText("error." + id);
}

/// A pack holds every text, with pictures, and keeps the size limit of any transfer.
void limit(Expecting expecting, Http::Request& transfer) {
    // Under a shared limit, a second request that starts 10 seconds in has 5 seconds left; without
    // one, each request gets its own 15.
    transfer.deadline = sharedDeadline.value_or(Http::WallClock::now() + kLongestRequest);
    if (expecting == Expecting::Pack) {
        transfer.slowestRate = Http::kSlowestFileRate;
        transfer.slowSeconds = Http::kSlowFileSeconds;
    } else {
        transfer.maxReplyBytes = kLargestReplyBytes;
    }
}

}  // namespace

// A nested limit keeps the deadline it finds, so nesting cannot extend the time. On destruction
// the outermost one puts back the empty state, which ends the sharing.
SharedTimeLimit::SharedTimeLimit() : outer(sharedDeadline) {
    if (!sharedDeadline) sharedDeadline = Http::WallClock::now() + kLongestRequest;
}

SharedTimeLimit::~SharedTimeLimit() {
    sharedDeadline = outer;
}

SocialIdentity SocialIdentity::current() {
    return {TXFacebookManager::UID.get(), TXFacebookManager::ACCESS_TOKEN.get()};
}

std::string pathSegment(std::string_view value) {
    // Left as they are, these two would be taken for steps through the path.
    if (value == ".") return "%2E";
    if (value == "..") return "%2E%2E";
    return Http::escape(value);
}

// The reply is empty, with nothing sent, when there is no server address or when a required login
// is absent. With WhenSignedIn, a request without a login still goes out, but carries no
// credentials.
ServerReply postRequest(const WebRequest& request) {
    const SocialIdentity& identity = request.identity;
    if (TXServerManager::SERVER_URL.empty()) return {};
    if (request.authentication == Authentication::Required && !identity.isSignedIn()) return {};

    std::string url = TXServerManager::SERVER_URL + request.path;
    if (request.authentication != Authentication::None && identity.isSignedIn()) {
        url += fmt::format("?accessToken={}&userId={}", Http::escape(identity.accessToken),
                           Http::escape(identity.userId));
    }
    Http::Request transfer{
        .url = std::move(url),
        .body = request.body,
        .headers = {request.highResolution ? "X-VERSION: ios_hd" : "X-VERSION: ios",
                    "Content-Type: application/json"},
        .userAgent = "libcurl-agent/1.0",
        .connectTimeoutSeconds = request.connectTimeoutSeconds,
    };
    limit(request.expecting, transfer);
    std::optional<Http::Reply> reply = Http::transfer(transfer);
    return reply ? std::move(reply->body) : ServerReply();
}

std::optional<JSONObject> parseServerReply(const ServerReply& reply) {
    // The size is checked before parsing, so an oversized reply costs no parsing and ends up as a
    // failure, just like one that is not valid JSON.
    const JSONValuePtr value = reply.size() > kLargestReplyBytes ? nullptr : JSONText::Parse(asText(reply));
    JSONObject members = value ? value->AsObject() : JSONObject();
    const bool succeeded = JSONUtil::boolValueForKey(L"result", members);
    const JSONArray errors = succeeded ? JSONArray() : JSONUtil::arrayValueForKey(L"error", members);

    TXServerManager::DID_ERROR = !succeeded;
    // Only the first error counts. When the reply names none, the id stays empty and the
    // description uses the generic text. The same happens after a success, so DID_ERROR has to be
    // consulted first.
    TXServerManager::LAST_ERROR_ID = errors.empty() ? "" : JSONUtil::valueAsString(errors.front().get());
    TXServerManager::LAST_ERROR_DESCRIPTION =
        textOfError(errors.empty() ? kGenericErrorId : TXServerManager::LAST_ERROR_ID);
    if (!succeeded) return std::nullopt;
    return members;
}

}  // namespace torvixer
