#pragma once

#include <condition_variable>
#include <functional>
#include <list>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "server/LocalServer.h"
#include "support/Socket.h"
#include "support/TestFiles.h"

namespace torvixer {

/// The real local server behind a front that notes every request and misbehaves on demand. While it lives,
/// the game's web, content and ad addresses point at it.
class TestServer {
public:
    enum class Fault {
        /// Hangs up, or says nothing until the game does; the server never sees the request.
        Refuse,
        Stall,
        /// Sends the head of its reply and then bytes without end, as fast as the game takes them.
        Flood,
        /// The server acts on the request, but its reply is spoilt.
        CutShort,
        Garbage,
        DropReply,
        /// Sends the head of the server's reply at once and then one byte of its body a second.
        Trickle,
        /// Like a flood, but at 2 KiB a second: fast enough for a download to go on, and endless for a test.
        Crawl,
    };

    struct Request {
        std::string method;
        /// The path and query, still escaped.
        std::string target;
        std::vector<std::string> headers;
        std::string body;
    };

    /// Pass `contentFolder() + "server"` for the real content. The language manager is started first, so that
    /// its refresh does not turn up among the test's requests; a test's own pack must be in place by then.
    explicit TestServer(std::string contentTree = scratchPath("server"));
    /// Cancels the game's transfers and waits for its workers.
    ~TestServer();

    /// Ends in "/".
    std::string url() const;
    /// These two are for the test's own tree only.
    void addFile(const std::string& name, std::string_view content) const;
    void setCodes(std::string_view lines) const;

    /// Each applies to the requests whose target contains `targetPart`, until the next of these calls.
    void misbehave(Fault fault, std::string targetPart = {});
    void answerWith(std::string_view body, int status = 200, std::string targetPart = {});
    /// `reply` begins with the status line.
    void answerRaw(std::string reply);
    /// The server's own reply, its head at once and its body at that pace.
    void answerAtRate(std::size_t bytesPerSecond, std::string targetPart = {});
    void behave();
    /// Runs once, on another thread, when the server has acted on the next request and the game still waits.
    void beforeReply(std::function<void()> action);

    /// The requests since this was last asked.
    std::vector<Request> takeRequests();
    std::vector<std::string> takeTargets();
    void waitForRequest();
    /// Whether the game still waits for the reply to a request whose target contains `targetPart`.
    bool isAnswering(std::string_view targetPart);

    /// Rows of the server's database, each column as text.
    std::vector<std::vector<std::string>> query(const char* sql) const;

private:
    struct Script {
        std::string targetPart;
        std::optional<Fault> fault;
        std::optional<std::string> reply;
        /// 0: the whole body at once.
        std::size_t bytesPerSecond = 0;
    };

    void acceptClients();
    void serve(const Socket& client);
    void answer(const Socket& client, const std::string& bytes, const Script& applied);
    Script noteRequest(Request request, const Socket& client);
    std::string forward(const std::string& bytes);
    void setScript(Script next);

    const std::string contentTree;
    const LocalServer server;
    const Socket front = Socket::listening();

    std::mutex mutex;
    std::condition_variable requestArrived;
    std::vector<Request> requests;
    /// The target of each request whose reply is on its way.
    std::list<std::pair<std::string, const Socket*>> answering;
    Script script;
    std::function<void()> actionBeforeReply;
    std::jthread acceptor;
};

/// Delivers a login as a shell does, which looks the player up on the calling thread.
void signIn(const std::string& socialId = "Robin", const std::string& token = "token-of-robin");

}  // namespace torvixer
