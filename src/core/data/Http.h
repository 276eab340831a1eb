#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/io/Bytes.h"

/// The game's one way onto the network: a blocking transfer over http or https, safe on any thread.
namespace torvixer::Http {

/// Networks keep real time, even when the game's clock is simulated.
using WallClock = std::chrono::steady_clock;

/// Bytes a second, for files, which may be large: any phone network moves more than this.
constexpr long kSlowestFileRate = 1024;
constexpr int kSlowFileSeconds = 10;
/// Larger than any file that the game fetches.
constexpr std::size_t kLargestFileBytes = 64 << 20;

struct Request {
    std::string url;
    /// With a body, even an empty one, the request is a POST.
    std::optional<std::string> body;
    /// Whole lines, such as "Content-Type: application/json".
    std::vector<std::string> headers;
    std::string userAgent;
    /// 0 leaves libcurl's default.
    int connectTimeoutSeconds = 0;
    /// The longest silence that a transfer survives.
    int stallSeconds = 15;
    /// When the transfer gives up, whatever the server still sends. None: never.
    std::optional<WallClock::time_point> deadline;
    /// Bytes a second. A transfer that stays slower for `slowSeconds` gives up; 0 takes any rate.
    long slowestRate = 0;
    int slowSeconds = 0;
    std::size_t maxReplyBytes = kLargestFileBytes;
};

struct Reply {
    int status = 0;
    Bytes body;

    bool isError() const { return status >= 400; }
};

/// Start-up calls it once, before any worker runs.
void initialise();

/// Follows up to three redirects. Nothing when the transfer failed, broke off, stalled, crawled, ran past its
/// deadline or grew too large, or when the game is quitting.
std::optional<Reply> transfer(const Request& request);

/// Whether `url` begins with "http://" or "https://", in any letter case. No other is ever requested.
bool isWebAddress(std::string_view url);

/// Percent-escapes every byte but letters, digits and "-._~".
std::string escape(std::string_view text);

}  // namespace torvixer::Http
