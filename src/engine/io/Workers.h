#pragma once

#include <cstddef>
#include <functional>

/// Every worker thread of the game starts here, so that quitting can cancel them and wait for them.
/// A shell calls `quit` before its `main` returns.
namespace torvixer::Workers {

/// Runs `job` on a new thread. False, and the job is dropped, once the game is quitting or when the
/// system has no thread to give.
bool start(std::function<void()> job);
/// Calls `job` once with each number below `count`, on as many threads as the processor runs at once, the
/// calling one among them, and returns when every call has. Once the game is quitting, or when the system
/// has no thread to give, the calling thread makes the calls left. An exception from `job` stops
/// the calls not yet begun and is thrown again here once the others have returned.
void forEach(std::size_t count, const std::function<void(std::size_t)>& job);
bool areIdle();
/// Returns when no job runs, including those that jobs started. A job must not call it.
void waitUntilIdle();

/// Long jobs, transfers above all, poll this and give up when it is true.
bool areQuitting();
/// For the calling thread only, `areQuitting` also asks `check`. A shell whose own thread runs the game
/// learns of a closed window or a signal only when it looks, and a transfer on that thread may be long.
void setQuitCheck(std::function<bool()> check);
void quit();
/// Undoes `quit`, for a process that runs the game more than once.
void reopen();

}  // namespace torvixer::Workers
