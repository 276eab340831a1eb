#include "desktop/shell/Host.h"

#include <malloc.h>

#include <filesystem>
#include <stdexcept>

#include "core/app/GameApplication.h"
#include "engine/io/Device.h"
#include "engine/io/Files.h"
#include "engine/io/Log.h"
#include "engine/scene/Director.h"
#include "server/LocalServer.h"
#include "services/TXUserManager.h"

namespace torvixer {
namespace {

/// Bytes. Pictures, sheets and sounds are larger, and come and go with every screen and race.
constexpr int kLargeBlockBytes = 128 * 1024;
/// Heaps of the C library that the threads share.
constexpr int kHeaps = 2;

/// Left to itself the C library raises its bar for large blocks each time one is freed, and then keeps
/// freed pictures in the heap for good: the game would stay as large as it ever was.
void keepLargeBlocksApart() {
    mallopt(M_MMAP_THRESHOLD, kLargeBlockBytes);
}

void findPackage(const Options& options) {
    const auto content = (std::filesystem::path(LocalServer::defaultContentTree()) / "..").lexically_normal();
    std::vector<std::string> folders{content / "package"};
    if (options.developer) folders.insert(folders.begin(), content / "developer");
    if (!std::filesystem::is_directory(folders.back())) {
        throw std::runtime_error("the game's content is missing from " + folders.back());
    }
    Files::setPackageFolders(folders);
}

}  // namespace

void shareHeapsBetweenThreads() {
    mallopt(M_ARENA_MAX, kHeaps);
}

Host::Host(const Options& options) {
    keepLargeBlocksApart();
    findPackage(options);
    if (!Files::setWritableFolder(options.dataFolder)) {
        throw std::runtime_error("cannot write to the data folder " + options.dataFolder +
                                 "; choose another with --data");
    }
    // Started afresh, the game would soon save over the progress that the record may hold.
    if (const std::string trouble = TXUserManager::whyTheRecordCannotBeRead(); !trouble.empty()) {
        throw std::runtime_error(trouble);
    }
    Device::setLocale(options.locale);
    Director::shared().setContentScale(options.scale);
    connect(options);
}

Host::~Host() {
    GameApplication::shared().quit();
}

void Host::connect(const Options& options) {
    Addresses addresses = options.addresses;
    const bool localAd = addresses.adUrl == Options::kLocalAd;
    if (localAd || options.offline) addresses.adUrl.clear();

    if (options.offline) {
        addresses.webUrl.clear();
        addresses.contentUrl.clear();
    } else if (localAd || addresses.webUrl.empty() || addresses.contentUrl.empty()) {
        try {
            server_ = std::make_unique<LocalServer>(LocalServer::Options{Files::writablePath("server")});
            if (addresses.webUrl.empty()) addresses.webUrl = server_->webUrl();
            if (addresses.contentUrl.empty()) addresses.contentUrl = server_->contentUrl();
            if (localAd) addresses.adUrl = server_->adUrl();
        } catch (const std::runtime_error& error) {
            Log::write("Torvixer", std::string("playing without the local server: ") + error.what());
        }
    }
    Addresses::configure(addresses);
}

}  // namespace torvixer
