#pragma once

#include <memory>
#include <string>

namespace torvixer {

/// Stands in for the web service, the content server and the ad server, on the loopback interface only.
/// It answers on threads of its own from construction to destruction.
class LocalServer {
public:
    struct Options {
        /// Holds the database; made when missing.
        std::string dataFolder;
        /// Served at "/". The valid prize codes are the lines of "codes.txt" beside it.
        std::string contentTree = defaultContentTree();
        /// 0 takes a free one.
        int port = 0;
    };

    static constexpr const char* kDatabaseName = "server.db";

    /// Throws std::runtime_error when the port or the data folder cannot be used.
    explicit LocalServer(const Options& options);
    ~LocalServer();

    /// The installed tree or else the one that the build made, found from the running program's place.
    static std::string defaultContentTree();

    int port() const;
    /// The three base addresses, as `Addresses` wants them.
    std::string webUrl() const;
    std::string contentUrl() const;
    std::string adUrl() const;

private:
    class Listener;
    std::unique_ptr<Listener> listener;
};

}  // namespace torvixer
