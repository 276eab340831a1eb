#include "support/KilledSave.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <exception>
#include <mutex>
#include <string_view>

namespace torvixer {
namespace {

struct Stop {
    std::mutex mutex;
    std::string fileName;
};

Stop& stop() {
    static Stop instance;
    return instance;
}

bool isTimeToStop(std::string_view path) {
    const std::scoped_lock lock(stop().mutex);
    const std::string& name = stop().fileName;
    return !name.empty() && path.substr(path.rfind('/') + 1) == name;
}

[[noreturn]] void playAndExit(const std::function<void()>& play) {
    try {
        play();
    } catch (const std::exception& failure) {
        std::fprintf(stderr, "the child stopped early: %s\n", failure.what());
    }
    ::_exit(0);
}

}  // namespace

bool killedWhileSaving(const std::function<void()>& play) {
    std::fflush(nullptr);
    const pid_t child = ::fork();
    if (child < 0) return false;
    if (child == 0) playAndExit(play);

    int status = 0;
    ::waitpid(child, &status, WUNTRACED);
    if (!WIFSTOPPED(status)) return false;
    ::kill(child, SIGKILL);
    ::waitpid(child, &status, 0);
    return WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
}

void stopBeforeRenaming(const std::string& fileName) {
    const std::scoped_lock lock(stop().mutex);
    stop().fileName = fileName;
}

}  // namespace torvixer

// Every write of the game ends in a rename, and the game's own code links to this one in place of the C
// library's. A stopped child waits here for its parent's kill.
extern "C" int rename(const char* from, const char* to) noexcept {
    if (torvixer::isTimeToStop(to)) std::raise(SIGSTOP);
    return ::renameat(AT_FDCWD, from, AT_FDCWD, to);
}
