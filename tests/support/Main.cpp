#include <gtest/gtest.h>

#include "engine/audio/Audio.h"
#include "engine/io/Workers.h"
#include "engine/scene/Director.h"
#include "support/TestFiles.h"

namespace torvixer {
namespace {

/// Gives each test folders of its own, and ends it the way a shell ends the game.
class TestLifetime : public testing::EmptyTestEventListener {
    void OnTestStart(const testing::TestInfo&) override {
        Workers::reopen();
        createTestFolders();
    }

    void OnTestEnd(const testing::TestInfo&) override {
        Director::shared().clear();
        Workers::quit();
        Audio::close();
        removeTestFolders();
    }
};

}  // namespace
}  // namespace torvixer

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    testing::UnitTest::GetInstance()->listeners().Append(new torvixer::TestLifetime);
    return RUN_ALL_TESTS();
}
