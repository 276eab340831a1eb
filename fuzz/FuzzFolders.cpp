/*
 * Makes the test folders once per process and removes them at exit, after the workers that may use
 * them quit.
 */
#include "FuzzFolders.h"

#include <cstdlib>

#include "engine/io/Workers.h"
#include "support/TestFiles.h"

namespace torvixer {

void prepareFuzzFolders() {
    static const bool prepared = [] {
        createTestFolders();
        std::atexit([] {
            Workers::quit();
            removeTestFolders();
        });
        return true;
    }();
    (void)prepared;
}

}  // namespace torvixer
