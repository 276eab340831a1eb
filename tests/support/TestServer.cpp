/*
 * Stands between the game and a real local server, on a port of its own, to record requests and
 * spoil replies. One thread accepts clients and gives each its own thread, which reads a single
 * request, notes it and then answers from the script or forwards the raw bytes. The test's thread
 * changes the script and takes the requests, with `mutex` guarding this shared state. A request
 * keeps the script that was in force when it was noted, whatever the test sets later.
 */
#include "support/TestServer.h"

#include <fmt/core.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <list>
#include <memory>

#include "core/app/NativeEntry.h"
#include "core/data/Http.h"
#include "core/text/TXLanguageManager.h"
#include "engine/io/Files.h"
#include "engine/io/Notation.h"
#include "engine/io/Workers.h"
#include "server/Database.h"
#include "services/Addresses.h"

namespace torvixer {
namespace {

constexpr std::string_view kEndOfHead = "\r\n\r\n";
constexpr std::string_view kLengthHeader = "Content-Length:";
/// A flood or a trickle ends here, if the game has not hung up before.
constexpr std::size_t kLongestFloodBytes = std::size_t(1) << 30;
constexpr auto kLongestTrickle = std::chrono::seconds(90);
constexpr auto kPaceSteps = 10;
constexpr std::size_t kCrawlBytesPerSecond = 2 * 1024;

std::string httpReply(std::string_view body, int status) {
    return fmt::format("HTTP/1.1 {} Scripted\r\n{} {}{}{}", status, kLengthHeader, body.size(), kEndOfHead,
                       body);
}

/// `bytes` gets the request as it came. Nothing when the client hangs up before its end.
std::optional<TestServer::Request> readRequest(const Socket& client, std::string& bytes) {
    // A read may end anywhere, so the end of the head is searched for in everything received so
    // far. Part of the body may already be there too.
    while (bytes.find(kEndOfHead) == std::string::npos) {
        if (!client.receive(bytes)) return std::nullopt;
    }
    const std::string head = bytes.substr(0, bytes.find(kEndOfHead) + kEndOfHead.size());
    // The lines and words are views into `head`, which must stay alive until the request has
    // copied them.
    const std::vector<std::string_view> lines = split(head, "\r\n");
    const std::vector<std::string_view> words = split(lines.at(0), " ");

    std::size_t bodySize = 0;
    for (const std::string_view line : lines) {
        // A request without this header counts as having no body.
        if (line.starts_with(kLengthHeader)) bodySize = parseInt(line.substr(kLengthHeader.size()));
    }
    while (bytes.size() < head.size() + bodySize) {
        if (!client.receive(bytes)) return std::nullopt;
    }
    return TestServer::Request{std::string(words.at(0)),
                               std::string(words.at(1)),
                               {lines.begin() + 1, lines.end()},
                               bytes.substr(head.size())};
}

std::string spoilt(std::string reply, std::optional<TestServer::Fault> fault) {
    // The length header still promises the missing byte, so the client sees the connection end one
    // byte early.
    if (fault == TestServer::Fault::CutShort) reply.pop_back();
    // The HTTP around it is sound and the length is right; only the body is broken, with bytes
    // that are not UTF-8 and JSON that stops midway.
    if (fault == TestServer::Fault::Garbage) return httpReply("<html>\xff\xfe{\"result\":tr", 200);
    if (fault == TestServer::Fault::DropReply) return {};
    return reply;
}

/// The head of a reply that promises `kLongestFloodBytes`, and the start of a JSON array.
std::string endlessHead() {
    return fmt::format("HTTP/1.1 200 Endless\r\n{} {}{}[", kLengthHeader, kLongestFloodBytes, kEndOfHead);
}

/// At least `size` bytes of the array's elements.
std::string elements(std::size_t size) {
    std::string bytes;
    while (bytes.size() < size) bytes += "0,";
    return bytes;
}

void flood(const Socket& client) {
    client.send(endlessHead());
    const std::string chunk = elements(64 * 1024);
    // Ends at the first failed send, which is how a client's hang-up shows.
    for (std::size_t sent = 0; sent < kLongestFloodBytes && client.send(chunk); sent += chunk.size())
        continue;
}

/// `bytesPerSecond` in steps of a tenth of a second, and at least a byte a step.
void sendAtRate(const Socket& client, std::string_view reply, std::size_t bytesPerSecond) {
    const std::size_t bodyStart = std::min(reply.size(), reply.find(kEndOfHead) + kEndOfHead.size());
    // The head goes out at once; only the body is paced.
    if (!client.send(reply.substr(0, bodyStart))) return;
    // At 2,048 bytes a second a step is 204 bytes and the pause just under a tenth of a second. At
    // 5 the step is held at one byte and the pause grows to 0.2 seconds, which keeps the rate. The
    // rate must not be 0, as the pause divides by it.
    const std::size_t step = std::max<std::size_t>(1, bytesPerSecond / kPaceSteps);
    const auto pause = std::chrono::duration<double>(static_cast<double>(step) / bytesPerSecond);
    const auto end = std::chrono::steady_clock::now() + kLongestTrickle;
    for (std::size_t sent = bodyStart; sent < reply.size() && std::chrono::steady_clock::now() < end;
         sent += step) {
        std::this_thread::sleep_for(pause);
        if (!client.send(reply.substr(sent, step))) return;
    }
}

void crawl(const Socket& client) {
    // 2,048 × 90 = 184,320 bytes, enough to last until the time limit without building the whole
    // promised body.
    const std::size_t longestBody = kCrawlBytesPerSecond * kLongestTrickle.count();
    sendAtRate(client, endlessHead() + elements(longestBody), kCrawlBytesPerSecond);
}

std::string dataFolder() {
    return scratchPath("server-data/");
}

void writeWithFolders(const std::filesystem::path& path, std::string_view content) {
    std::filesystem::create_directories(path.parent_path());
    if (!Files::write(path, content)) throw std::runtime_error("cannot write " + path.string());
}

}  // namespace

TestServer::TestServer(std::string tree) : contentTree(std::move(tree)), server({dataFolder(), contentTree}) {
    Http::initialise();
    TXLanguageManager::sharedManager();
    // Work that is already queued finishes before the addresses change under it.
    Workers::waitUntilIdle();
    Addresses::configure({.webUrl = url(), .contentUrl = url(), .adUrl = url() + "ad"});
    // Started last, once the addresses point here.
    acceptor = std::jthread([this] { acceptClients(); });
}

TestServer::~TestServer() {
    // The workers stop before the addresses are reset and the front socket is shut down. That
    // shutdown makes the waiting `accept` fail, which ends the acceptor's loop. Its client threads
    // are joined on the way out, so a client held by `Stall` has to hang up before this can
    // finish.
    Workers::quit();
    Workers::reopen();
    Addresses::configure({});
    front.shutDown();
}

std::string TestServer::url() const {
    return fmt::format("http://127.0.0.1:{}/", front.port());
}

void TestServer::addFile(const std::string& name, std::string_view content) const {
    writeWithFolders(std::filesystem::path(contentTree) / name, content);
}

void TestServer::setCodes(std::string_view lines) const {
    // The parent is taken from the path's text: a tree of "a/b" gives "a/codes.txt", but "a/b/"
    // gives "a/b/codes.txt".
    writeWithFolders(std::filesystem::path(contentTree).parent_path() / "codes.txt", lines);
}

void TestServer::misbehave(Fault fault, std::string targetPart) {
    setScript({.targetPart = std::move(targetPart), .fault = fault});
}

void TestServer::answerWith(std::string_view body, int status, std::string targetPart) {
    setScript({.targetPart = std::move(targetPart), .reply = httpReply(body, status)});
}

void TestServer::answerRaw(std::string reply) {
    setScript({.reply = std::move(reply)});
}

void TestServer::answerAtRate(std::size_t bytesPerSecond, std::string targetPart) {
    setScript({.targetPart = std::move(targetPart), .bytesPerSecond = bytesPerSecond});
}

void TestServer::behave() {
    setScript({});
}

void TestServer::setScript(Script next) {
    const std::lock_guard lock(mutex);
    // The whole script is replaced, so nothing of an earlier fault, reply or rate remains.
    script = std::move(next);
}

void TestServer::beforeReply(std::function<void()> action) {
    const std::lock_guard lock(mutex);
    actionBeforeReply = std::move(action);
}

std::vector<TestServer::Request> TestServer::takeRequests() {
    const std::lock_guard lock(mutex);
    return std::exchange(requests, {});
}

std::vector<std::string> TestServer::takeTargets() {
    std::vector<std::string> targets;
    for (const Request& request : takeRequests()) targets.push_back(request.target);
    return targets;
}

void TestServer::waitForRequest() {
    std::unique_lock lock(mutex);
    // Returns at once while earlier requests have not been taken, and has no time limit.
    requestArrived.wait(lock, [this] { return !requests.empty(); });
}

bool TestServer::isAnswering(std::string_view targetPart) {
    const std::lock_guard lock(mutex);
    // The socket pointers are good under the lock, because `serve` removes its entry under the
    // same lock before its socket is destroyed.
    return std::ranges::any_of(answering, [&](const auto& entry) {
        return entry.first.find(targetPart) != std::string::npos && entry.second->hasPeer();
    });
}

std::vector<std::vector<std::string>> TestServer::query(const char* sql) const {
    return server::Database(dataFolder() + LocalServer::kDatabaseName).run(sql);
}

void TestServer::acceptClients() {
    // A thread for each client. Those that are done are joined as new clients come, so that a long run of
    // requests does not keep every thread's stack.
    struct Client {
        // Shared with the thread, which holds its own copy of the pointer.
        std::shared_ptr<std::atomic<bool>> done = std::make_shared<std::atomic<bool>>(false);
        std::jthread thread;
    };
    std::list<Client> clients;
    while (true) {
        Socket socket = front.accept();
        // Leaving destroys the list, and each `jthread` in it joins its thread.
        if (!socket.isOpen()) return;
        // Erasing joins too, but only threads that have finished serving, so new clients hardly
        // wait.
        std::erase_if(clients, [](const Client& client) { return client.done->load(); });
        Client& client = clients.emplace_back();
        client.thread = std::jthread(
            [this, done = client.done](Socket accepted) {
                // The thread owns the socket through its parameter, so the connection closes when
                // this function returns. For a reply without a full body, that close is what tells
                // the client it is over.
                serve(accepted);
                *done = true;
            },
            std::move(socket));
    }
}

void TestServer::serve(const Socket& client) {
    std::string bytes;
    std::optional<Request> request = readRequest(client, bytes);
    if (!request) return;
    // The request is noted before any answer starts, so a test can wait for it even while its
    // reply is held back.
    answer(client, bytes, noteRequest(std::move(*request), client));
    const std::lock_guard lock(mutex);
    answering.remove_if([&](const auto& entry) { return entry.second == &client; });
}

void TestServer::answer(const Socket& client, const std::string& bytes, const Script& applied) {
    // A fixed reply comes before any fault, and the real server does not see the request.
    if (applied.reply) {
        client.send(*applied.reply);
    } else if (applied.fault == Fault::Stall) {
        // Sends nothing and reads until the client gives up.
        client.receiveAll();
    } else if (applied.fault == Fault::Flood) {
        flood(client);
    } else if (applied.fault == Fault::Crawl) {
        crawl(client);
    } else if (applied.fault == Fault::Trickle || applied.bytesPerSecond > 0) {
        // The real server answers in full first; only the way back is slow. A trickle with a rate
        // of 0 sends one byte a second.
        sendAtRate(client, forward(bytes), std::max<std::size_t>(1, applied.bytesPerSecond));
    } else if (applied.fault != Fault::Refuse) {
        // With no fault the reply passes unchanged. A refused request skips this branch, so its
        // connection closes without a byte and without reaching the server.
        client.send(spoilt(forward(bytes), applied.fault));
    }
}

TestServer::Script TestServer::noteRequest(Request request, const Socket& client) {
    const std::lock_guard lock(mutex);
    // An empty `targetPart` is found in any target, so such a script applies to all requests. One
    // that does not match gets a default script.
    const bool isScripted = request.target.find(script.targetPart) != std::string::npos;
    // The target is copied here, before the next line moves the request away.
    answering.emplace_back(request.target, &client);
    requests.push_back(std::move(request));
    requestArrived.notify_all();
    return isScripted ? script : Script();
}

std::string TestServer::forward(const std::string& bytes) {
    const Socket connection = Socket::connectedTo(server.port());
    connection.send(bytes);
    // Reads to the end of the connection, so it relies on the server closing after its reply.
    std::string reply = connection.receiveAll();

    std::unique_lock lock(mutex);
    // Taken out under the lock, so that it runs for one request only. The lock is released before
    // the call, as an action that uses this object's locking methods would otherwise deadlock. By
    // then the server has handled the request, but the client has no reply yet.
    const std::function<void()> action = std::exchange(actionBeforeReply, nullptr);
    lock.unlock();
    if (action) action();
    return reply;
}

void signIn(const std::string& socialId, const std::string& token) {
    nativeSetAccessToken(token);
    nativeSetFBUID(socialId);
    // The social id doubles as the player's name.
    nativeSetName(socialId);
}

}  // namespace torvixer
