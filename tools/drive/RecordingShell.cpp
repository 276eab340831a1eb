/*
 * Notes each shell call, as a name and its arguments, in one list guarded by a mutex. Taking the
 * list also empties it under the same lock, so each call is handed over once and none is lost
 * between.
 */
#include "drive/RecordingShell.h"

#include <mutex>
#include <utility>

#include "core/app/Shell.h"

namespace torvixer {
namespace {

std::mutex mutex;
std::vector<ShellCall> calls;

void record(ShellCall call) {
    const std::lock_guard lock(mutex);
    calls.push_back(std::move(call));
}

}  // namespace

std::vector<ShellCall> takeShellCalls() {
    const std::lock_guard lock(mutex);
    return std::exchange(calls, {});
}

void trackEventJNI(const char* path, const char* title) {
    record({"trackEvent", path, title});
}

void navigateToURLJNI(const char* url) {
    record({"navigateToURL", url});
}

void loginJNI() {
    record({"login"});
}

void logoutJNI() {
    record({"logout"});
}

}  // namespace torvixer
