#include <chrono>
#include <functional>
#include <thread>

#include "core/text/TXLanguageManager.h"
#include "drive/Elements.h"
#include "engine/draw/Label.h"
#include "services/Fixtures.h"
#include "support/Journey.h"
#include "support/TestServer.h"

namespace torvixer {
namespace {

using namespace std::chrono_literals;
using Fault = TestServer::Fault;
using Seconds = std::chrono::duration<double>;

/// What a request did to the screen that waited for it.
struct Outcome {
    Seconds held{};
    bool failed = false;
    std::string description;
};

Outcome outcomeOf(const std::function<void()>& request) {
    const auto start = std::chrono::steady_clock::now();
    request();
    return {std::chrono::steady_clock::now() - start, TXServerManager::DID_ERROR,
            TXServerManager::LAST_ERROR_DESCRIPTION};
}

Options offline() {
    Options options;
    options.offline = true;
    return options;
}

class SlowServer : public testing::TestWithParam<Fault> {
protected:
    SlowServer() {
        game.play("until TorvixerRootMenu\nsettle");
        signIn();
        server.takeRequests();
    }

    Journey game{offline()};
    TestServer server;
};

// The screens call these on the drawing thread, one at a time. Here each has a thread of its own, so that the
// test lasts as long as one request may.
TEST_P(SlowServer, HoldsNoScreenLongerThanOneRequestMayTake) {
    const std::string failureText = TXLanguageManager::sharedManager()->getText("error.000000");
    struct Row {
        const char* name;
        std::function<void()> request;
        /// The language pack's download leaves the outcome to the requests that a screen reads.
        bool setsOutcome = true;
    };
    const Row requests[] = {
        {"code check", [] { client().cancodeIsValid("KART1"); }},
        {"prize entry",
         [] {
             client().submitForm("Zoë", "Kerr", "zoe@example.org", "1 Pit Lane", "", "01", "02", "1990",
                                 "AB1", "KART1", 6123, false);
         }},
        {"user lookup", [] { client().getUserWithFacebook(); }},
        {"language pack", [] { client().updateLanguage(); }, false},
    };
    server.misbehave(GetParam());

    std::vector<Outcome> outcomes(std::size(requests));
    Outcome board;
    {
        std::vector<std::jthread> threads;
        for (std::size_t i = 0; i < std::size(requests); ++i) {
            threads.emplace_back([&, i] { outcomes[i] = outcomeOf(requests[i].request); });
        }
        // Its two boards, the player's friends and everybody, share one limit.
        board = outcomeOf([&] { game.play("open TorvixerLeaderboardPoints"); });
    }

    EXPECT_LT(board.held, 20s);
    EXPECT_EQ(dynamic_cast<Label&>(*Element::find("name1_txt").value().node).text(), "");
    RecordProperty("points board", std::to_string(board.held.count()));
    for (std::size_t i = 0; i < std::size(requests); ++i) {
        const char* name = requests[i].name;
        EXPECT_LT(outcomes[i].held, 20s) << name;
        if (requests[i].setsOutcome) {
            EXPECT_TRUE(outcomes[i].failed) << name;
            EXPECT_EQ(outcomes[i].description, failureText) << name;
        }
        RecordProperty(name, std::to_string(outcomes[i].held.count()));
    }
}

INSTANTIATE_TEST_SUITE_P(, SlowServer, testing::Values(Fault::Trickle, Fault::Crawl, Fault::Stall),
                         [](const testing::TestParamInfo<Fault>& info) {
                             switch (info.param) {
                                 case Fault::Trickle: return "Trickling";
                                 case Fault::Crawl: return "Crawling";
                                 default: return "Stalled";
                             }
                         });

}  // namespace
}  // namespace torvixer
