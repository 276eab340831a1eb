/*
 * Runs the application's real entry point, nativeInit, and looks at the shared state it leaves
 * behind. Stored settings and packaged files have to be in place before that call, because it
 * reads them. Further calls and trips to the background then show what is not repeated and what is
 * refreshed.
 */
#include <gtest/gtest.h>

#include "core/app/GameApplication.h"
#include "core/app/NativeEntry.h"
#include "core/state/TXUserData.h"
#include "engine/audio/Audio.h"
#include "engine/draw/TextureCache.h"
#include "engine/io/Settings.h"
#include "engine/io/Workers.h"
#include "engine/scene/Director.h"
#include "support/TestServer.h"

namespace torvixer {
namespace {

class StartUp : public testing::Test {
    void SetUp() override { Director::shared().setContentScale(1); }
    void TearDown() override { GameApplication::shared().quit(); }
};

TEST_F(StartUp, AppliesTheStoredPreferencesAndInstallsTheBuiltInContent) {
    writePackagedFile("at1.png", "map");
    Settings::setBool("mute", true);
    Settings::setInt("kart_type", 2);

    // A height of 600 is just enough for a large device; the next test starts with 599 and is not
    // one.
    nativeInit(1024, 600);

    // Muting does not keep the menu music from being chosen, it only holds the volume at 0.
    EXPECT_EQ(Audio::currentMusic(), "MENU.mp3");
    EXPECT_EQ(Audio::musicVolume(), 0);
    EXPECT_EQ(LevelUtil::KART_TYPE, 2);
    EXPECT_TRUE(LevelUtil::IS_DEVICE_LARGE);
    EXPECT_EQ(readWritableFile("at1.png"), "map");
}

TEST_F(StartUp, HappensOnceAndANewContextOnlyDropsUnusedTextures) {
    writePackagedFile("unused.png", makePng(4, 4));
    nativeInit(1024, 599);
    const int depth = Director::shared().depth();
    ASSERT_NE(TextureCache::shared().load("unused.png"), nullptr);
    // Applying the preferences again would overwrite this value.
    LevelUtil::KART_TYPE = 3;

    nativeInit(1024, 600);

    EXPECT_EQ(TextureCache::shared().find("unused.png"), nullptr);
    EXPECT_EQ(LevelUtil::KART_TYPE, 3);
    EXPECT_FALSE(LevelUtil::IS_DEVICE_LARGE);
    EXPECT_EQ(Director::shared().depth(), depth);
}

TEST_F(StartUp, RefreshesTheLanguagePackAfterMoreThanADayAway) {
    Clock::simulate();
    nativeInit(800, 480);
    TestServer server;
    const auto requestsAfter = [&](double secondsAway) {
        GameApplication::shared().enterBackground();
        EXPECT_TRUE(Director::shared().isPaused());
        Clock::advance(secondsAway);
        GameApplication::shared().enterForeground();
        EXPECT_FALSE(Director::shared().isPaused());
        // The refresh runs on a worker, so counting earlier could miss its request.
        Workers::waitUntilIdle();
        return server.takeRequests().size();
    };

    // Exactly 86400 seconds is one day and not yet more than one.
    EXPECT_EQ(requestsAfter(86400), 0u);
    EXPECT_EQ(requestsAfter(86400.5), 1u);
    EXPECT_EQ(requestsAfter(1), 0u);
}

}  // namespace
}  // namespace torvixer
