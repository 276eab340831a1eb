/*
 * Runs one blocking HTTP transfer per call on libcurl's multi interface, which returns control
 * between polls so that the loop can check for quitting, silence and the deadline. After the
 * scheme check, a Transfer sets up its handles, loops until the end and hands over status and
 * body. The write callback shares two fields with that loop: it collects the received bytes and
 * renews the time at which the server was last heard.
 */
#include "core/data/Http.h"

#include <curl/curl.h>
#include <fmt/core.h>

#include <chrono>
#include <memory>
#include <new>

#include "core/data/StringUtil.h"
#include "engine/io/Workers.h"

namespace torvixer::Http {
namespace {

constexpr long kMaxRedirects = 3;
constexpr const char* kProtocols = "http,https";
// The colon at the end limits the match to addresses that name a port.
constexpr std::string_view kLoopback = "http://127.0.0.1:";
/// How soon a silent transfer notices that the game is quitting.
constexpr int kPollMs = 50;

// The cleanup function is part of the type, so a handle's smart pointer needs no room for a
// function pointer.
template <auto release>
struct Releaser {
    void operator()(auto* handle) const { release(handle); }
};
using EasyHandle = std::unique_ptr<CURL, Releaser<curl_easy_cleanup>>;
using MultiHandle = std::unique_ptr<CURLM, Releaser<curl_multi_cleanup>>;
using HeaderList = std::unique_ptr<curl_slist, Releaser<curl_slist_free_all>>;

// Serves a single run, since the reply takes the received bytes away. It keeps a reference to the
// request, which must outlive it.
class Transfer {
public:
    explicit Transfer(const Request& request) : request(request) {}

    std::optional<Reply> run() {
        if (!easy || !multi || !listHeaders()) return std::nullopt;
        configure();
        curl_multi_add_handle(multi.get(), easy.get());
        const bool complete = runToEnd();
        // libcurl wants the easy handle detached before either handle is cleaned up, so this
        // happens on failure as well.
        curl_multi_remove_handle(multi.get(), easy.get());
        if (!complete) return std::nullopt;
        long status = 0;
        curl_easy_getinfo(easy.get(), CURLINFO_RESPONSE_CODE, &status);
        return Reply{static_cast<int>(status), std::move(received)};
    }

private:
    bool listHeaders() {
        for (const std::string& line : request.headers) {
            // On failure libcurl returns null and leaves the list alone, so the lines added so far
            // are still freed by their owner.
            curl_slist* first = curl_slist_append(headers.get(), line.c_str());
            if (!first) return false;
            // Later appends return the same first node. Resetting to it again would free the list
            // that is still in use.
            if (!headers) headers.reset(first);
        }
        return true;
    }

    // The libcurl call is variadic and converts nothing, so numeric options must arrive as long.
    // Hence the casts below.
    void set(CURLoption option, auto value) { curl_easy_setopt(easy.get(), option, value); }

    void configure() {
        set(CURLOPT_URL, request.url.c_str());
        set(CURLOPT_PROTOCOLS_STR, kProtocols);
        set(CURLOPT_REDIR_PROTOCOLS_STR, kProtocols);
        // A proxy named in the environment cannot reach a server on this machine.
        if (request.url.starts_with(kLoopback)) set(CURLOPT_PROXY, "");
        set(CURLOPT_FOLLOWLOCATION, 1L);
        set(CURLOPT_MAXREDIRS, kMaxRedirects);
        set(CURLOPT_NOSIGNAL, 1L);
        set(CURLOPT_CONNECTTIMEOUT, static_cast<long>(request.connectTimeoutSeconds));
        set(CURLOPT_LOW_SPEED_LIMIT, request.slowestRate);
        set(CURLOPT_LOW_SPEED_TIME, static_cast<long>(request.slowSeconds));
        set(CURLOPT_USERAGENT, request.userAgent.c_str());
        set(CURLOPT_HTTPHEADER, headers.get());
        set(CURLOPT_WRITEFUNCTION, &Transfer::append);
        set(CURLOPT_WRITEDATA, this);
        // libcurl does not copy the posted bytes; they stay valid because the request outlives the
        // run. The explicit size keeps a body with zero bytes in it whole.
        if (request.body) {
            set(CURLOPT_POSTFIELDSIZE, static_cast<long>(request.body->size()));
            set(CURLOPT_POSTFIELDS, request.body->c_str());
        }
    }

    bool runToEnd() {
        const std::chrono::seconds patience(request.stallSeconds);
        // The silence is counted from construction, so connecting uses up the same patience. With
        // 15 seconds, a server that sends something every 10 seconds is not cut off by this test.
        while (!Workers::areQuitting() && WallClock::now() - lastHeard < patience && !isPastDeadline()) {
            int running = 0;
            if (curl_multi_perform(multi.get(), &running) != CURLM_OK) return false;
            // No running handle means that the only transfer is over, whether it succeeded or not;
            // its message tells which.
            if (running == 0) return endedWell();
            // Returns early when there is network activity, so the wait does not slow a busy
            // transfer.
            if (curl_multi_poll(multi.get(), nullptr, 0, kPollMs, nullptr) != CURLM_OK) return false;
        }
        return false;
    }

    bool isPastDeadline() const { return request.deadline && WallClock::now() >= *request.deadline; }

    bool endedWell() {
        int queued = 0;
        const CURLMsg* message = curl_multi_info_read(multi.get(), &queued);
        return message && message->data.result == CURLE_OK;
    }

    /// Taking fewer bytes than were offered fails the transfer.
    static std::size_t append(char* data, std::size_t /*one*/, std::size_t count, void* self) {
        Transfer& transfer = *static_cast<Transfer*>(self);
        // Checked before the copy, so the limit is never exceeded: with 90 bytes held and a limit
        // of 100, a block of 16 is refused whole.
        if (transfer.received.size() + count > transfer.request.maxReplyBytes) return 0;
        // An exception must not travel through libcurl's C code, so it becomes a refusal.
        try {
            transfer.received.insert(transfer.received.end(), data, data + count);
        } catch (const std::bad_alloc&) {
            fmt::print("not enough memory (realloc returned NULL)\n");
            return 0;
        }
        // Only body bytes renew the time; response headers do not come through here.
        transfer.lastHeard = WallClock::now();
        return count;
    }

    // Members are destroyed in reverse order, so the easy handle goes before the header list that
    // it points to.
    const Request& request;
    HeaderList headers;
    MultiHandle multi{curl_multi_init()};
    EasyHandle easy{curl_easy_init()};
    Bytes received;
    WallClock::time_point lastHeard = WallClock::now();
};

// Spelled-out ranges do not depend on the locale, as isalnum would.
bool isUnreserved(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
           std::string_view("-._~").find(c) != std::string_view::npos;
}

}  // namespace

void initialise() {
    curl_global_init(CURL_GLOBAL_ALL);
}

std::optional<Reply> transfer(const Request& request) {
    return isWebAddress(request.url) ? Transfer(request).run() : std::nullopt;
}

bool isWebAddress(std::string_view url) {
    const std::string lower = StringUtil::toLowerCase(std::string(url));
    return lower.starts_with("http://") || lower.starts_with("https://");
}

std::string escape(std::string_view text) {
    std::string escaped;
    for (const char c : text) {
        // The cast keeps bytes above 127 from turning negative where char is signed: "é" in UTF-8
        // becomes "%C3%A9".
        escaped +=
            isUnreserved(c) ? std::string(1, c) : fmt::format("%{:02X}", static_cast<unsigned char>(c));
    }
    return escaped;
}

}  // namespace torvixer::Http
