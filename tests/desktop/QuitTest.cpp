#include <fmt/core.h>
#include <gmock/gmock.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <thread>

#include "support/TestServer.h"

// Last, for its macros.
#include <X11/Xlib.h>

extern char** environ;

namespace torvixer {
namespace {

using namespace std::chrono_literals;
using WallClock = std::chrono::steady_clock;

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
// The sanitizer's own work at exit, its leak check above all, takes about 0.35 s of a game's 0.5 s when the
// machine is idle, and under the load of the whole suite a game took up to 1.3 s.
constexpr auto kLongestQuit = 3s;
#else
constexpr auto kLongestQuit = 1s;
#endif

/// A program started with its own environment, killed if it is still running when the test is done.
class Child {
public:
    Child(std::vector<std::string> arguments, const std::vector<std::string>& extraEnvironment = {}) {
        std::vector<std::string> environment(extraEnvironment);
        for (char** entry = environ; *entry; ++entry) environment.emplace_back(*entry);
        const auto pointers = [](std::vector<std::string>& strings) {
            std::vector<char*> list;
            for (std::string& text : strings) list.push_back(text.data());
            list.push_back(nullptr);
            return list;
        };
        if (posix_spawnp(&pid, arguments[0].c_str(), nullptr, nullptr, pointers(arguments).data(),
                         pointers(environment).data()) != 0) {
            pid = -1;
        }
    }

    ~Child() {
        if (!isRunning()) return;
        kill(pid, SIGKILL);
        waitpid(pid, nullptr, 0);
    }

    bool isRunning() const { return pid > 0 && !exited; }
    void signal(int number) const { kill(pid, number); }

    /// Whether it exited, with any status, before `deadline`.
    bool exitsBy(WallClock::time_point deadline) {
        while (isRunning() && WallClock::now() < deadline) {
            int status = 0;
            if (waitpid(pid, &status, WNOHANG) == pid) exited = WIFEXITED(status) || WIFSIGNALED(status);
            if (!exited) std::this_thread::sleep_for(10ms);
        }
        return exited;
    }

private:
    pid_t pid = -1;
    bool exited = false;
};

/// An X server of the test's own, without a window manager.
class XServer {
public:
    XServer() {
        int ready[2];
        if (pipe(ready) != 0) return;
        server.emplace(std::vector<std::string>{"Xvfb", "-displayfd", std::to_string(ready[1]), "-nolisten",
                                                "tcp", "-screen", "0", "640x360x24"});
        close(ready[1]);
        std::string number;
        char c = 0;
        while (read(ready[0], &c, 1) == 1 && c != '\n') number += c;
        close(ready[0]);
        if (!number.empty()) name = ":" + number;
    }

    /// Empty when no X server could be started.
    std::string name;

    /// Asks every top-level window to close, as a window manager does for its close button.
    void closeWindows() const {
        const std::unique_ptr<::Display, int (*)(::Display*)> display(XOpenDisplay(name.c_str()),
                                                                      XCloseDisplay);
        ::Window root = 0;
        ::Window parent = 0;
        ::Window* children = nullptr;
        unsigned int count = 0;
        XQueryTree(display.get(), DefaultRootWindow(display.get()), &root, &parent, &children, &count);
        for (unsigned int i = 0; i < count; ++i) {
            XEvent event{};
            event.xclient.type = ClientMessage;
            event.xclient.window = children[i];
            event.xclient.message_type = XInternAtom(display.get(), "WM_PROTOCOLS", False);
            event.xclient.format = 32;
            event.xclient.data.l[0] =
                static_cast<long>(XInternAtom(display.get(), "WM_DELETE_WINDOW", False));
            event.xclient.data.l[1] = CurrentTime;
            XSendEvent(display.get(), children[i], False, NoEventMask, &event);
        }
        XFree(children);
        XFlush(display.get());
    }

    void pressKeys(const char* keys) const {
        std::system(fmt::format("DISPLAY={} xdotool key {}", name, keys).c_str());
    }

private:
    std::optional<Child> server;
};

/// A game on a display of its own, which fetches its content from its own folder of the server's tree.
struct StuckGame {
    StuckGame(const TestServer& server, const std::string& folder)
        : folder("/" + folder + "/"),
          game({PROGRAM_DIR "/torvixer", "--data", scratchPath(folder), "--size", "640x360", "--web-url",
                server.url(), "--content-url", server.url() + folder + "/"},
               {"DISPLAY=" + display.name}) {}

    const std::string folder;
    const XServer display;
    Child game;
    bool isDownloading = false;
};

/// Goes from the start page to a location that is not installed, whose download then begins.
bool startDownloads(std::vector<std::unique_ptr<StuckGame>>& games, TestServer& server,
                    WallClock::time_point deadline) {
    const auto isDownloading = [](const auto& stuck) { return stuck->isDownloading; };
    while (!std::ranges::all_of(games, isDownloading) && WallClock::now() < deadline) {
        for (const auto& stuck : games) {
            if (!stuck->isDownloading) stuck->display.pressKeys("Right Return");
        }
        std::this_thread::sleep_for(300ms);
        for (const std::string& target : server.takeTargets()) {
            for (const auto& stuck : games) {
                if (target.starts_with(stuck->folder) && target.find("menu/") != std::string::npos)
                    stuck->isDownloading = true;
            }
        }
    }
    return std::ranges::all_of(games, isDownloading);
}

// The games start together, since each takes a while to reach its download.
TEST(Quitting, EndsTheGameAtOnceWhileADownloadIsStuck) {
    const std::pair<const char*, std::function<void(const XServer&, const Child&)>> ways[] = {
        {"closing the window", [](const XServer& display, const Child&) { display.closeWindows(); }},
        {"SIGTERM", [](const XServer&, const Child& game) { game.signal(SIGTERM); }},
        {"SIGINT", [](const XServer&, const Child& game) { game.signal(SIGINT); }},
    };
    TestServer server;
    // Quick enough that no game gives up on its download before the test quits it.
    server.misbehave(TestServer::Fault::Crawl, "menu/");
    std::vector<std::unique_ptr<StuckGame>> games;
    for (int i = 0; i < std::ssize(ways); ++i) {
        games.push_back(std::make_unique<StuckGame>(server, fmt::format("game{}", i)));
        if (games.back()->display.name.empty()) GTEST_SKIP() << "Xvfb cannot start";
    }
    // Only the quit is timed: on a busy machine, and under the sanitizers, the way there takes far longer. It
    // must stay well inside the test server's bound on a crawl, which keeps the first game's download open.
    ASSERT_TRUE(startDownloads(games, server, WallClock::now() + 75s));

    for (std::size_t i = 0; i < std::size(ways); ++i) {
        const auto& [way, quit] = ways[i];
        StuckGame& stuck = *games[i];
        EXPECT_TRUE(server.isAnswering(stuck.folder)) << way;
        const auto start = WallClock::now();
        quit(stuck.display, stuck.game);
        const bool ended = stuck.game.exitsBy(start + 5s);
        const std::chrono::duration<double> took = WallClock::now() - start;

        EXPECT_TRUE(ended) << way;
        EXPECT_LT(took, kLongestQuit) << way;
        RecordProperty(way, std::to_string(took.count()));
    }
}

}  // namespace
}  // namespace torvixer
