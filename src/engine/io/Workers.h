#pragma once

#include <functional>

/// Every worker thread of the game starts here, so that quitting can cancel them and wait for them.
/// A shell calls `quit` before its `main` returns.
namespace torvixer::Workers {

/// Runs `job` on a new thread. False, and the job is dropped, once the game is quitting or when the
/// system has no thread to give.
bool start(std::function<void()> job);
bool areIdle();
/// Returns when no job runs, including those that jobs started. A job must not call it.
void waitUntilIdle();

/// Long jobs, transfers above all, poll this and give up when it is true.
bool areQuitting();
void quit();
/// Undoes `quit`, for a process that runs the game more than once.
void reopen();

}  // namespace torvixer::Workers
