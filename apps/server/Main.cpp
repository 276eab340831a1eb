/*
 * Parses the command line, starts a LocalServer and keeps the main thread waiting until SIGINT or
 * SIGTERM arrives. Leaving serveUntilInterrupted then destroys the server, which ends its threads,
 * and the program returns 0. An exception on the way is printed and gives 1.
 */
#include <fmt/format.h>

#include <CLI/CLI.hpp>
#include <csignal>
#include <cstdio>

#include "server/LocalServer.h"

namespace {

constexpr int kHighestPort = 65535;

void serveUntilInterrupted(const torvixer::LocalServer::Options& options) {
    // Blocked before the server's threads start, so that only sigwait receives them.
    sigset_t endSignals;
    sigemptyset(&endSignals);
    sigaddset(&endSignals, SIGINT);
    sigaddset(&endSignals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &endSignals, nullptr);

    const torvixer::LocalServer server(options);
    fmt::print("Start the game with: --web-url {} --content-url {} --ad-url {}\n", server.webUrl(),
               server.contentUrl(), server.adUrl());
    // Output to a pipe or file is buffered in full, so without this the line would stay unseen
    // while sigwait blocks.
    std::fflush(stdout);

    int received = 0;
    sigwait(&endSignals, &received);
}

int run(int argc, char** argv) {
    torvixer::LocalServer::Options options;
    CLI::App app("Torvixer's web service, content server and ad server, for this machine only.");
    app.add_option("--data", options.dataFolder, "Folder of the database")->required();
    app.add_option("--content", options.contentTree, "The tree to serve")->capture_default_str();
    app.add_option("--port", options.port, "Port to listen on; 0 takes a free one")
        ->check(CLI::Range(0, kHighestPort));
    // The macro returns from run() itself after a bad option or "--help", with the parser's exit
    // code.
    CLI11_PARSE(app, argc, argv);
    serveUntilInterrupted(options);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    try {
        return run(argc, argv);
    } catch (const std::exception& failure) {
        std::fprintf(stderr, "torvixer-server: %s\n", failure.what());
        return 1;
    }
}
