#pragma once

#include <functional>
#include <string>

/// A real kill at a chosen step of a save: a test that uses these puts itself between every write of the
/// game and the rename that finishes it.
namespace torvixer {

/// Runs `play` in a child process, which sees the test's folders and state as they are. Answers whether the
/// child was killed with SIGKILL inside a write that had made its temporary file and not yet renamed it;
/// a child that returns from `play` was not.
bool killedWhileSaving(const std::function<void()>& play);
/// For `play`: the next write of a file named `fileName`, in any folder, stops before its rename, to be
/// killed.
void stopBeforeRenaming(const std::string& fileName);

}  // namespace torvixer
