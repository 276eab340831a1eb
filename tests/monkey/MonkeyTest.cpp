// A seeded monkey plays the whole game: it taps, drags, types, presses keys, goes to the background and
// loses its graphics context on every screen, while the server behaves, is gone and misbehaves in turn. The
// game must never crash, hang or leave it on a screen with no way out, and the player record must always
// load. A failure names its seed and action, and the same seed plays the same actions again: between
// actions the monkey waits for the game's transfers, except while the server stalls, as a stalled transfer
// gives up only after seconds of real time.
//
// TORVIXER_MONKEY_SEEDS=N plays seeds 1 to N in place of the table below.

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <mutex>
#include <optional>
#include <set>
#include <stop_token>
#include <thread>

#include "core/data/JSONText.h"
#include "drive/Elements.h"
#include "drive/Screens.h"
#include "engine/io/Files.h"
#include "engine/scene/Director.h"
#include "engine/scene/Random.h"
#include "support/Journey.h"
#include "support/TestFiles.h"
#include "support/TestServer.h"
#include "support/WayOut.h"

namespace torvixer {
namespace {

using namespace std::chrono_literals;

constexpr int kActionsPerRun = 1000;
const std::vector<std::uint64_t> kSeeds = {1, 2, 3, 4, 5, 6, 7, 8, 9, 13};

/// The race is reached only by loading it, and nothing opens the picture before a race's result.
const std::set<std::string> kNotOpened = {"TorvixerEngine", "GlobarraRaceCompletePicture"};
constexpr int kDepthToOpenOver = 3;
constexpr int kFramesToLookAround = 30;
/// Longer on one screen than this, and the monkey looks for the way out as a player would.
constexpr int kActionsBeforeDoubt = 150;
/// A change of scene that takes longer has stuck.
constexpr int kFramesToSettle = 1200;
/// A screen replaces itself on the third tick of a 1/60 s timer, and a wait overlay gives way after 1/30 s.
constexpr int kFramesForAPendingReplacement = 4;
/// No action takes this long, not even one that waits for stalled transfers to give up.
constexpr auto kHangTime = 150s;

constexpr int kShortestPhase = 100;
constexpr int kLongestPhase = 400;
/// A request to a stalling server holds some screens for seconds, so that phase is kept short.
constexpr int kStallingPhase = 20;

std::vector<std::uint64_t> seeds() {
    const char* count = std::getenv("TORVIXER_MONKEY_SEEDS");
    if (!count) return kSeeds;
    std::vector<std::uint64_t> numbered(std::strtoull(count, nullptr, 10));
    for (std::size_t i = 0; i < numbered.size(); ++i) numbered[i] = i + 1;
    return numbered;
}

struct Window {
    int width;
    int height;
};
constexpr std::array<Window, 4> kWindows = {{{1280, 720}, {800, 480}, {480, 320}, {1024, 768}}};

/// How the server behaves for a phase of the run; the game is told nothing of it.
enum class Server { Behaving, Gone, CuttingShort, SendingGarbage, DroppingReplies, Stalling };
constexpr std::array<const char*, 6> kServerNames = {
    "behaving", "gone", "cutting replies short", "sending garbage", "dropping replies", "stalling"};
constexpr std::array kMisbehaviours = {Server::CuttingShort, Server::SendingGarbage, Server::DroppingReplies,
                                       Server::Stalling};

enum class Action {
    Tap,
    Touch,
    Drag,
    Key,
    Type,
    Erase,
    Tilt,
    Wait,
    Background,
    LoseContext,
    Draw,
    Login,
    Open
};
/// How often each is chosen, out of the sum.
constexpr std::array<std::pair<Action, int>, 13> kActions = {{
    {Action::Tap, 50},
    {Action::Touch, 8},
    {Action::Drag, 4},
    {Action::Key, 10},
    {Action::Type, 4},
    {Action::Erase, 2},
    {Action::Tilt, 2},
    {Action::Wait, 10},
    {Action::Background, 2},
    {Action::LoseContext, 1},
    {Action::Draw, 1},
    {Action::Login, 1},
    {Action::Open, 3},
}};

constexpr std::array<const char*, 7> kKeys = {"left", "right", "up", "down", "enter", "space", "escape"};
constexpr std::array<const char*, 14> kTextPieces = {
    "a",    "Z",
    "7",    " ",
    "@",    ".",
    "é",    "ß",
    "日本", "😀",
    "%s%n", "\\\"",
    "<b>",  "Abcdefghijklmnopqrstuvwxyz0123456789abcdefghijklmnopqrstuvwxyz0123456789"};
/// From a moment to more than a day, which makes the game fetch its language again.
constexpr std::array<double, 5> kTimesAway = {0.5, 5, 120, 3600, 90000};

/// Aborts the run when one action takes too long, saying where it was, since a hung test says nothing.
class Watchdog {
public:
    explicit Watchdog(std::uint64_t seed) : seed_(seed) {}

    void starting(int action, std::string screen) {
        const std::lock_guard lock(mutex_);
        action_ = action;
        screen_ = std::move(screen);
        ++beats_;
        moved_.notify_all();
    }

    /// For a long action that still makes progress.
    void beat() {
        const std::lock_guard lock(mutex_);
        ++beats_;
        moved_.notify_all();
    }

private:
    void watch(const std::stop_token& stop) {
        std::unique_lock lock(mutex_);
        while (!stop.stop_requested()) {
            const int seen = beats_;
            if (!moved_.wait_for(lock, stop, kHangTime, [&] { return beats_ != seen; }) &&
                !stop.stop_requested()) {
                fmt::print(stderr, "seed {}, action {}: no end after {} s, from\n{}", seed_, action_,
                           kHangTime.count(), screen_);
                std::fflush(stderr);
                std::abort();
            }
        }
    }

    const std::uint64_t seed_;
    std::mutex mutex_;
    std::condition_variable_any moved_;
    int action_ = -1;
    int beats_ = 0;
    std::string screen_;
    std::jthread thread_{[this](const std::stop_token& stop) { watch(stop); }};
};

class Monkey : public testing::TestWithParam<std::uint64_t> {
protected:
    Monkey() {
        journey->play("step 1\nsettle");
        server.emplace(contentFolder() + "server");
    }

    ~Monkey() override {
        server.reset();
        journey.reset();
    }

    static Options options() {
        const Window window = kWindows.at(GetParam() % kWindows.size());
        return {.width = window.width, .height = window.height, .offline = true, .seed = GetParam()};
    }

    int below(std::size_t count) { return static_cast<int>(random.unit() * static_cast<float>(count)); }
    float between(float low, float high) { return low + (high - low) * random.unit(); }

    template <class Table>
    auto pick(const Table& table) {
        return table.at(below(table.size()));
    }

    /// A failure of the monkey's own command, such as a tap on a covered button, is only a wasted action.
    void attempt(const std::string& line) { journey->can(line); }

    std::string where() const {
        return fmt::format("seed {}, action {}, server {}, {} scenes deep:\n{}", GetParam(), action,
                           kServerNames.at(static_cast<int>(serving)), Director::shared().depth(),
                           Driver::describeScreen());
    }

    void serve(Server next) {
        serving = next;
        switch (next) {
            case Server::Behaving: return server->behave();
            case Server::Gone: return server->misbehave(TestServer::Fault::Refuse);
            case Server::CuttingShort: return server->misbehave(TestServer::Fault::CutShort);
            case Server::SendingGarbage: return server->misbehave(TestServer::Fault::Garbage);
            case Server::DroppingReplies: return server->misbehave(TestServer::Fault::DropReply);
            case Server::Stalling: return server->misbehave(TestServer::Fault::Stall);
        }
    }

    /// Behaving, gone and misbehaving in turn, each for a phase of its own length.
    void nextPhase() {
        const int turn = phase++ % 3;
        serve(turn == 0 ? Server::Behaving : turn == 1 ? Server::Gone : pick(kMisbehaviours));
        phaseEnd =
            action + (serving == Server::Stalling ? kStallingPhase
                                                  : kShortestPhase + below(kLongestPhase - kShortestPhase));
    }

    Action chooseAction() {
        int total = 0;
        for (const auto& [choice, weight] : kActions) total += weight;
        int left = below(total);
        for (const auto& [choice, weight] : kActions) {
            if ((left -= weight) < 0) return choice;
        }
        return Action::Wait;
    }

    std::string somePoint() {
        const Size window = Director::shared().windowSize();
        return fmt::format("{:.0f} {:.0f}", window.width * random.unit(), window.height * random.unit());
    }

    void tapSomeButton() {
        std::vector<std::string> buttons;
        for (const Element& element : Element::all()) {
            if (element.kind() == "button" && element.isVisible() && element.isEnabled())
                buttons.push_back(element.node->name());
        }
        if (!buttons.empty()) attempt("tap " + pick(buttons));
    }

    void touch() {
        const std::string point = somePoint();
        attempt("touch down 0 " + point);
        attempt("step 1");
        attempt("touch up 0 " + point);
    }

    void drag() {
        const int finger = below(3);
        attempt(fmt::format("touch down {} {}", finger, somePoint()));
        for (int moves = 1 + below(6); moves > 0; --moves) {
            attempt(fmt::format("touch move {} {}", finger, somePoint()));
            attempt("step 1");
        }
        attempt(fmt::format("touch {} {} {}", below(4) == 0 ? "cancel" : "up", finger, somePoint()));
    }

    std::string someText() {
        std::string text;
        for (int pieces = 1 + below(12); pieces > 0; --pieces) text += pick(kTextPieces);
        return text;
    }

    /// Any screen that the game opens, but the race, which it reaches only by loading it. While the stack is
    /// shallow it goes over the running screen, so that one that closes by popping itself has somewhere to
    /// go, as it has in the game.
    void openSomeScreen() {
        std::vector<std::string> screens;
        for (const auto& [screen, factory] : allScreens()) {
            if (!screensWithoutWayOut().contains(screen) && !kNotOpened.contains(screen))
                screens.push_back(screen);
        }
        const std::string screen = pick(screens);
        if (Director::shared().depth() >= kDepthToOpenOver) return attempt("open " + screen);
        // The game never pushes a screen over one that is about to replace itself: the replacement would
        // then take the pushed screen's place and leave the first one waiting for good.
        attempt(fmt::format("step {}", kFramesForAPendingReplacement));
        ASSERT_NO_FATAL_FAILURE(letSceneSettle());
        Director::shared().push(allScreens().find(screen)->second());
        attempt("step 1");
    }

    /// The monkey's own way to a screen would hide a screen that holds the player, so that is tried first.
    void leaveForSomeScreen() {
        ASSERT_NO_FATAL_FAILURE(expectWayOut());
        openSomeScreen();
    }

    void act(Action chosen) {
        switch (chosen) {
            case Action::Tap: return tapSomeButton();
            case Action::Touch: return touch();
            case Action::Drag: return drag();
            case Action::Key: return attempt(fmt::format("key {} {}", below(2) ? "down" : "up", pick(kKeys)));
            case Action::Type: return attempt("type " + someText());
            case Action::Erase: return attempt(fmt::format("erase {}", 1 + below(10)));
            case Action::Tilt: return attempt(fmt::format("tilt {:.2f}", between(-2, 2)));
            case Action::Wait: return attempt(fmt::format("step {}", 1 + below(120)));
            case Action::Background: return attempt(fmt::format("background {}", pick(kTimesAway)));
            case Action::LoseContext: return attempt("lose-context");
            case Action::Draw: return attempt(below(2) ? "draw on" : "draw off");
            case Action::Login: return attempt("login");
            case Action::Open: return leaveForSomeScreen();
        }
    }

    /// Fails when a change of scene never ends.
    void letSceneSettle() {
        for (int frame = 0; !Director::shared().isSettled(); ++frame) {
            ASSERT_LT(frame, kFramesToSettle) << "the scene does not settle; " << where();
            journey->play("step 1");
        }
    }

    /// Fails on a screen that the player cannot leave, and else leaves it. One that nothing in the game opens
    /// is left for another.
    void expectWayOut() {
        const std::string screen = runningScreen();
        actionsOnScreen = 0;
        if (screensWithoutWayOut().contains(screen)) return openSomeScreen();
        // A player lets the screen finish what the last touch began, such as a fetch behind its wait overlay.
        attempt(fmt::format("step {}", kFramesToLookAround));
        if (serving != Server::Stalling) attempt("settle");
        const std::string before = where();
        // Popping back to another of the same screen counts, as some of them open their like.
        const int depth = Director::shared().depth();
        const bool left = findsWayOut(*journey, [&] {
            watchdog.beat();
            const bool elsewhere = runningScreen() != screen || Director::shared().depth() < depth;
            return elsewhere && Director::shared().isSettled();
        });
        ASSERT_TRUE(left) << "no way out; " << before << "and after looking for it, "
                          << Driver::describeScreen();
    }

    /// A screen that holds the monkey long must have a way out.
    void noteScreen() {
        const std::string screen = runningScreen();
        if (screen != lastScreen) {
            lastScreen = screen;
            actionsOnScreen = 0;
        }
        if (++actionsOnScreen >= kActionsBeforeDoubt) expectWayOut();
    }

    void play() {
        nextPhase();
        for (action = 0; action < kActionsPerRun; ++action) {
            watchdog.starting(action, Driver::describeScreen());
            if (action == phaseEnd) nextPhase();
            ASSERT_NO_FATAL_FAILURE(letSceneSettle());
            ASSERT_NO_FATAL_FAILURE(act(chooseAction()));
            attempt("step 1");
            if (serving != Server::Stalling) attempt("settle");
            ASSERT_NO_FATAL_FAILURE(noteScreen());
            recordWritten = recordWritten || Files::exists(recordPath());
        }
        watchdog.starting(action, Driver::describeScreen());
        serve(Server::Behaving);
        attempt("background 1");
        attempt("settle");
    }

    static std::string recordPath() { return Files::writablePath("_user.json"); }

    /// A record once written must stay, load, and never have been put aside as damaged.
    void expectRecordLoads() const {
        const std::string path = recordPath();
        const std::optional<Bytes> stored = Files::read(path);
        if (!recordWritten && !stored) return;
        ASSERT_TRUE(stored) << "the player record is lost";
        const JSONValuePtr record = JSONText::Parse(asText(*stored));
        EXPECT_TRUE(record && record->IsObject()) << "the player record does not load: " << asText(*stored);
        EXPECT_FALSE(Files::exists(path + ".damaged")) << "a player record was damaged";
    }

    std::optional<Journey> journey{std::in_place, options()};
    std::optional<TestServer> server;
    Watchdog watchdog{GetParam()};
    RandomStream random;
    Server serving = Server::Behaving;
    int phase = 0;
    int phaseEnd = 0;
    int action = 0;
    std::string lastScreen;
    int actionsOnScreen = 0;
    bool recordWritten = false;
};

TEST_P(Monkey, NeverBreaksTheGameNorItsRecord) {
    try {
        ASSERT_NO_FATAL_FAILURE(play());
    } catch (const std::exception& error) {
        FAIL() << error.what() << "\n" << where();
    }
    expectRecordLoads();
}

INSTANTIATE_TEST_SUITE_P(, Monkey, testing::ValuesIn(seeds()),
                         [](const auto& info) { return fmt::format("seed{}", info.param); });

}  // namespace
}  // namespace torvixer
