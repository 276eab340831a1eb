#include "server/LocalServer.h"

#include <fmt/format.h>
#include <httplib.h>

#include <filesystem>
#include <thread>

#include "engine/io/Log.h"
#include "server/ContentTree.h"
#include "server/Messages.h"
#include "server/WebService.h"

namespace torvixer {
namespace {

namespace fs = std::filesystem;
using namespace server;

constexpr const char* kHost = "127.0.0.1";
constexpr const char* kAdPath = "ad";
constexpr const char* kHouseAd = "ads/house.png";
// A "." in this regex syntax does not match a line break, which the escape "%0A" can put into a
// path. This class matches every character.
constexpr const char* kAnyPath = R"([\s\S]*)";
constexpr size_t kMaxBodyBytes = 64 * 1024;
constexpr size_t kThreadCount = 4;
/// Also the longest that a silent peer can hold up the server's end.
constexpr time_t kPeerTimeoutSeconds = 2;

/// The folder is private to the user because prize entries hold names and addresses.
std::string databaseIn(const fs::path& folder) {
    // create_directories answers true only when it made the folder, so one that was there before
    // keeps its permissions.
    if (fs::create_directories(folder)) fs::permissions(folder, fs::perms::owner_all);
    return folder / LocalServer::kDatabaseName;
}

Request requestFrom(const httplib::Request& http) {
    // Takes the raw target, because in a path that is already decoded "%2F" would look like a
    // separator. splitPath may throw a Refusal, so this has to run inside the try block of
    // route().
    return {.path = splitPath(http.target),
            .userId = http.get_param_value("userId"),
            .accessToken = http.get_param_value("accessToken"),
            .highResolution = http.get_header_value("X-VERSION") == "ios_hd",
            .body = http.body};
}

void send(Reply reply, httplib::Response& http) {
    http.status = reply.status;
    http.set_header("Content-Type", reply.contentType);
    http.body = std::move(reply.body);
}

/// The library's own choice would let a second server share the port.
void reuseAddressOnly(socket_t socket) {
    const int on = 1;
    setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
}

}  // namespace

class LocalServer::Listener {
public:
    // Limits and routes are set before start(), which lets requests in. When start() throws, no
    // thread runs yet, so none is left to join.
    explicit Listener(const Options& options)
        : content(options.contentTree), service(databaseIn(options.dataFolder), content) {
        setLimits();
        addRoutes();
        start(options.port);
    }

    ~Listener() {
        http.stop();
        thread.join();
    }

    int port() const { return boundPort; }
    std::string root() const { return fmt::format("http://{}:{}/", kHost, boundPort); }

private:
    void setLimits() {
        http.new_task_queue = [] { return new httplib::ThreadPool(kThreadCount); };
        http.set_socket_options(reuseAddressOnly);
        http.set_tcp_nodelay(true);
        http.set_payload_max_length(kMaxBodyBytes);
        // One request for each connection, so that an idle one does not keep a pool thread waiting
        // for the next.
        http.set_keep_alive_max_count(1);
        http.set_keep_alive_timeout(kPeerTimeoutSeconds);
        http.set_read_timeout(kPeerTimeoutSeconds);
    }

    void addRoutes() {
        http.Get(kAnyPath, route([this](const Request& request) { return get(request); }));
        http.Post(kAnyPath, route([this](const Request& request) { return service.answer(request); }));
        // The library calls this for its own errors and also for those that route() has already
        // answered. The test for an empty body keeps the error id of the latter.
        http.set_error_handler([](const httplib::Request&, httplib::Response& response) {
            if (response.body.empty()) send(errorReply({response.status}), response);
        });
    }

    // Refusal does not derive from std::exception and needs its own catch. Other failures are
    // logged, and the client learns only the status 500.
    static httplib::Server::Handler route(std::function<Reply(const Request&)> answer) {
        return [answer = std::move(answer)](const httplib::Request& request, httplib::Response& response) {
            try {
                send(answer(requestFrom(request)), response);
            } catch (const Refusal& refusal) {
                send(errorReply(refusal), response);
            } catch (const std::exception& failure) {
                Log::write("server", failure.what());
                send(errorReply({kInternalError}), response);
            }
        };
    }

    // Only "/ad" itself is the ad; "/ad/" splits into "ad" and an empty segment and goes to the
    // content tree.
    Reply get(const Request& request) const {
        if (request.path != Path{kAdPath}) return content.file(request.path);
        // The port changes from run to run, while the game keeps the link for two days.
        return successReply({{L"imageurl", makeJSON(root() + kHouseAd)}, {L"linkurl", makeJSON(kHouseAd)}});
    }

    // Binds on the caller's thread, so that a failure reaches the constructor's caller and the
    // port is known on return. A failed bind leaves boundPort at 0 or below, whichever way was
    // taken.
    void start(int wantedPort) {
        if (wantedPort == 0) {
            boundPort = http.bind_to_any_port(kHost);
        } else if (http.bind_to_port(kHost, wantedPort)) {
            boundPort = wantedPort;
        }
        if (boundPort <= 0) throw std::runtime_error(fmt::format("cannot listen on port {}", wantedPort));

        thread = std::thread([this] {
            http.listen_after_bind();
            // Ends the wait below when listening fails at once; is_running() alone would then
            // never turn true.
            hasEnded = true;
        });
        // A stop that came before the thread had begun to listen would be lost.
        while (!http.is_running() && !hasEnded) std::this_thread::yield();
    }

    // Declared before the service, which keeps a reference to it, and so destroyed after it.
    ContentTree content;
    WebService service;
    httplib::Server http;
    int boundPort = 0;
    std::atomic<bool> hasEnded = false;
    std::thread thread;
};

LocalServer::LocalServer(const Options& options) : listener(std::make_unique<Listener>(options)) {}

LocalServer::~LocalServer() = default;

std::string LocalServer::defaultContentTree() {
    std::error_code ignored;
    const fs::path programs = fs::read_symlink("/proc/self/exe", ignored).parent_path();
    // A program in /usr/bin looks in /usr/share/torvixer/server.
    const fs::path installed = programs / "../share/torvixer/server";
    return (fs::exists(installed, ignored) ? installed : programs / "../../content/server")
        .lexically_normal();
}

int LocalServer::port() const {
    return listener->port();
}

std::string LocalServer::webUrl() const {
    return listener->root();
}

std::string LocalServer::contentUrl() const {
    return listener->root();
}

std::string LocalServer::adUrl() const {
    return listener->root() + kAdPath;
}

}  // namespace torvixer
